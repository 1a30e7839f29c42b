/*
 * Switches the game panel and timer objects, and ties the desktop cursor to the panel's
 * visibility. Showing or hiding does not touch the cursor directly: LateUpdate notices the change,
 * so deactivating a parent of _ui frees the cursor too.
 */
#include "UI/HUD.h"

#include "Logic/GameInformation.h"
#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"

namespace game {

PEAKRUN_REGISTER_COMPONENT(HUD);

void HUD::Reflect(engine::Fields& fields) {
    Behaviour::Reflect(fields);
    fields.Field("_ui", _ui);
    fields.Field("_timer", _timer);
}

void HUD::HideGamePanel() {
    if (engine::GameObject* panel = _ui.Get()) {
        panel->SetActive(false);
    }
}

void HUD::ShowGamePanel() {
    if (engine::GameObject* panel = _ui.Get()) {
        panel->SetActive(true);
    }
}

void HUD::Initialize(bool useTimer) {
    if (engine::GameObject* timer = _timer.Get()) {
        timer->SetActive(useTimer);
    }
}

void HUD::LateUpdate() {
    if (GameInformation::IsMobile()) {
        return;
    }
    const engine::GameObject* panel = _ui.Get();
    // A missing panel counts as 0. The initial -1 matches neither value, so the first desktop pass
    // applies a lock state.
    const int shown = panel != nullptr && panel->ActiveInHierarchy() ? 1 : 0;
    if (shown != _lastPanelShown) {
        GameInformation::LockCursor(shown == 1);
        _lastPanelShown = shown;
    }
}

}  // namespace game
