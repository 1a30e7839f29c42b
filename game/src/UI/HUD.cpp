#include "UI/HUD.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"

namespace game {

void HUD::Reflect(engine::Fields& fields) {
    fields.Field("_timer", _timer);
    fields.Field("_gamePanel", _gamePanel);
}

void HUD::HideGamePanel() {
    if (engine::GameObject* panel = _gamePanel.Get()) {
        panel->SetActive(false);
    }
}

void HUD::ShowGamePanel() {
    if (engine::GameObject* panel = _gamePanel.Get()) {
        panel->SetActive(true);
    }
}

void HUD::Initialize(bool useTimer) {
    if (engine::GameObject* timer = _timer.Get()) {
        timer->SetActive(useTimer);
    }
}

PEAKRUN_REGISTER_COMPONENT(HUD);

}  // namespace game
