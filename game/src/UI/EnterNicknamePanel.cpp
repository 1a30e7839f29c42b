/*
 * Switches the nickname panel object on at the first frame if the saved nickname comes back empty;
 * after that the panel changes only through calls to Show and Hide.
 */
#include "UI/EnterNicknamePanel.h"

#include "Logic/SaveLoadSystem.h"
#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"

namespace game {

void EnterNicknamePanel::Reflect(engine::Fields& fields) {
    fields.Field("_panel", _panel);
}

void EnterNicknamePanel::Start() {
    if (SaveLoadSystem::PlayerNickname("").empty()) {
        Show();
    }
}

void EnterNicknamePanel::Show() {
    if (engine::GameObject* panel = _panel.Get()) {
        panel->SetActive(true);
    }
}

void EnterNicknamePanel::Hide() {
    if (engine::GameObject* panel = _panel.Get()) {
        panel->SetActive(false);
    }
}

// Reads the panel's own active flag, so a panel under an inactive parent can still count as shown;
// a missing panel counts as hidden.
bool EnterNicknamePanel::IsShown() const {
    const engine::GameObject* panel = _panel.Get();
    return panel != nullptr && panel->ActiveSelf();
}

PEAKRUN_REGISTER_COMPONENT(EnterNicknamePanel);

}  // namespace game
