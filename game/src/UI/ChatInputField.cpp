/*
 * Opens and closes a message box and passes the keyboard between the hero and the text field.
 * Update toggles the box on Enter, taking the panel's own state as the truth, while the chat
 * button can only open it. Show disables the input service and Hide enables it again, so a Show
 * needs a later Hide or the hero stays without input.
 */
#include "UI/ChatInputField.h"

#include "Data/PlayerText.h"
#include "Infrastructure/Services/AllServices.h"
#include "Logic/GameInformation.h"
#include "Logic/SaveLoadSystem.h"
#include "NPC/IPhrasesService.h"
#include "Services/Input/IInputService.h"
#include "UI/Panel.h"
#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/Keyboard.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"

namespace game {

void ChatInputField::Reflect(engine::Fields& fields) {
    fields.Field("_inputField", _inputField);
    fields.Field("_hoverPanel", _hoverPanel);
    fields.Field("_chatButton", _chatButton);
}

void ChatInputField::Awake() {
    _phraseService = AllServices::Container().Single<IPhrasesService>();
    _inputSystem = AllServices::Container().Single<IInputService>();
    if (engine::Button* button = _chatButton.Get()) {
        button->OnClick().Add(this, &ChatInputField::Show);
        // Remembered apart from _chatButton, so OnDestroy removes the listener from the very
        // button it was added to, even if the field has changed.
        _subscribedButton = button;
    }
}

void ChatInputField::OnDestroy() {
    if (engine::Button* button = _subscribedButton.Get()) {
        button->OnClick().Remove(this, &ChatInputField::Show);
    }
}

void ChatInputField::Start() {
    // The phone only closes the panel. Desktop goes through the full Hide, which also empties and
    // deactivates the field and enables the input service.
    if (GameInformation::IsMobile()) {
        if (Panel* panel = _hoverPanel.Get()) {
            panel->Close();
        }
    } else {
        Hide();
    }
}

void ChatInputField::Update() {
    if (engine::Keyboard::Current().WasPressedThisFrame("enter")) {
        // The state is read once and one branch runs, so the press that closes the box cannot also
        // reopen it.
        if (IsOpen()) {
            Hide();
        } else {
            Show();
        }
    }
}

bool ChatInputField::IsOpen() const {
    const Panel* panel = _hoverPanel.Get();
    return panel != nullptr && panel->IsOpen();
}

void ChatInputField::Show() {
    // The panel first: opening it moves the selection into it, and the field takes the focus after.
    if (Panel* panel = _hoverPanel.Get()) {
        panel->Open();
    }
    if (engine::InputField* field = _inputField.Get()) {
        field->ActivateInputField();
    }
    if (_inputSystem != nullptr) {
        _inputSystem->Disable();
    }
}

void ChatInputField::Hide() {
    if (engine::InputField* field = _inputField.Get()) {
        // Read before the field is cleared below. The empty test looks at the cleaned text, so
        // input that cleans down to nothing is not sent.
        const std::string typed = PlayerText::Sanitize(field->GetText(), PlayerText::MaxMessageLength);
        if (!typed.empty() && _phraseService != nullptr) {
            _phraseService->SayPhrase(SaveLoadSystem::PlayerNickname(DefaultPlayerNickname), typed);
        }
        // Cleared whether or not a phrase was sent, so the next opening starts blank.
        field->SetText("");
        field->DeactivateInputField();
    }
    if (Panel* panel = _hoverPanel.Get()) {
        panel->Close();
    }
    if (_inputSystem != nullptr) {
        _inputSystem->Enable();
    }
}

PEAKRUN_REGISTER_COMPONENT(ChatInputField);

}  // namespace game
