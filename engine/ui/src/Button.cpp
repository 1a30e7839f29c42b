#include "engine/ui/Button.h"

#include "engine/core/TypeRegistry.h"

namespace engine {

PEAKRUN_REGISTER_COMPONENT(Button);

bool Button::Press() {
    if (!IsInteractable()) {
        return false;
    }
    if (_onClick.HasSubscribers()) {
        _onClick.Invoke();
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
