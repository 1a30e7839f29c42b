#pragma once
// Button: raises OnClick when clicked (pointer down and up over it, mouse or touch) or submitted
// (Enter or the gamepad's south button while it is selected), only while IsInteractable().
// Press() does the same from code, so headless recordings and tests click the way players do.
// Pressed() is raised after every button's own OnClick handlers, for all buttons at once: the one
// place that gives every press the same feedback (a click sound). Main thread only.

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Button final : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    Event<>& OnClick() { return _onClick; }
    // Every successful press of any button, after that button's OnClick.
    static Event<Button&>& Pressed();
    // Raises OnClick when the button is interactable; false (nothing raised) otherwise.
    bool Press();

    void OnPointerClick(const PointerEventData& data) override;
    void OnSubmit() override;

private:
    Event<> _onClick;
};

}  // namespace engine
