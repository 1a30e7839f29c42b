/*
 * Links a Button's click to a virtual method and keeps track of that link so it can be undone.
 * Awake subscribes and notes the button in _listening; OnDestroy and the destructor both call
 * StopListening, so the link is cut whichever way the object goes.
 */
#include "UI/ButtonMonoBehaivour.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"

namespace game {

PEAKRUN_REGISTER_COMPONENT(ButtonMonoBehaivour);

ButtonMonoBehaivour::~ButtonMonoBehaivour() {
    StopListening();
}

void ButtonMonoBehaivour::Reflect(engine::Fields& fields) {
    Behaviour::Reflect(fields);
    fields.Field("_button", _button);
}

void ButtonMonoBehaivour::Awake() {
    if (_button.Get() == nullptr) {
        _button = GetComponent<engine::Button>();
    }
    // The _listening test stops a repeated Awake from adding a second listener, which would handle
    // each click twice.
    if (engine::Button* button = _button.Get(); button != nullptr && _listening == nullptr) {
        button->OnClick().Add(this, &ButtonMonoBehaivour::OnButtonClick);
        _listening = button;
    }
}

void ButtonMonoBehaivour::OnDestroy() {
    StopListening();
}

void ButtonMonoBehaivour::StopListening() {
    // The button may already be gone when both die with their object; a live Ref says it is not.
    if (_listening != nullptr && _button.Get() == _listening) {
        _listening->OnClick().Remove(this, &ButtonMonoBehaivour::OnButtonClick);
    }
    // Cleared in every case, so the destructor's call after OnDestroy finds nothing to remove.
    _listening = nullptr;
}

void ButtonMonoBehaivour::OnButtonClick() {
    RaiseButtonClick();
}

void ButtonMonoBehaivour::RaiseButtonClick() {
    if (_buttonClick.HasSubscribers()) {
        _buttonClick.Invoke();
    }
}

}  // namespace game
