/*
 * Checks a typed nickname on a button click and saves it. Blank text is refused with an animation
 * and the panel stays open for another try; other text is cleaned, saved, and the panel hidden.
 */
#include "UI/EnterNicknameButton.h"

#include <algorithm>
#include <cctype>

#include "Data/PlayerText.h"
#include "Logic/SaveLoadSystem.h"
#include "UI/EnterNicknamePanel.h"
#include "engine/anim/Animator.h"
#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"

namespace game {

void EnterNicknameButton::Reflect(engine::Fields& fields) {
    fields.Field("_panel", _panel);
    fields.Field("_button", _button);
    fields.Field("_inputField", _inputField);
    fields.Field("_nicknameNullAnimation", _nicknameNullAnimation);
}

void EnterNicknameButton::Awake() {
    if (engine::Button* button = _button.Get()) {
        button->OnClick().Add(this, &EnterNicknameButton::OnButtonClick);
        // Kept so that OnDestroy detaches from the button actually subscribed to.
        _subscribedButton = button;
    }
}

void EnterNicknameButton::OnDestroy() {
    if (engine::Button* button = _subscribedButton.Get()) {
        button->OnClick().Remove(this, &EnterNicknameButton::OnButtonClick);
    }
}

void EnterNicknameButton::OnButtonClick() {
    const engine::InputField* field = _inputField.Get();
    const std::string typed = field != nullptr ? field->GetText() : std::string();
    // all_of is true for an empty range, so "" and a missing field count as blank, as does a
    // string of spaces, while " a " does not. The cast matters because isspace is undefined for
    // negative values, which the bytes of Cyrillic UTF-8 letters become where char is signed.
    const bool blank = std::all_of(typed.begin(), typed.end(),
                                   [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; });
    if (blank) {
        ++_refused;
        if (engine::Animator* shake = _nicknameNullAnimation.Get()) {
            shake->SetTrigger("Play");
        }
        return;
    }
    SaveLoadSystem::SavePlayerNickname(PlayerText::Sanitize(typed, PlayerText::MaxNicknameLength));
    if (EnterNicknamePanel* panel = _panel.Get()) {
        panel->Hide();
    }
}

PEAKRUN_REGISTER_COMPONENT(EnterNicknameButton);

}  // namespace game
