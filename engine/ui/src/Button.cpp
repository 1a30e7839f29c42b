#include "engine/ui/Button.h"

#include "engine/core/TypeRegistry.h"

namespace engine {

PEAKRUN_REGISTER_COMPONENT(Button);

Event<Button&>& Button::Pressed() {
    // Never destroyed: listeners that go away during the process's own teardown may still unsubscribe.
    static Event<Button&>* const pressed = new Event<Button&>();
    return *pressed;
}

bool Button::Press() {
    if (!IsInteractable()) {
        return false;
    }
    if (_onClick.HasSubscribers()) {
        _onClick.Invoke();
    }
    Event<Button&>& pressed = Pressed();
    if (pressed.HasSubscribers()) {
        pressed.Invoke(*this);
    }
    return true;
}

void Button::OnPointerClick(const PointerEventData&) {
    Press();
}

void Button::OnSubmit() {
    Press();
}

}  // namespace engine
