#pragma once
// Button: raises OnClick when clicked (pointer down and up over it, mouse or touch) or submitted
// (Enter or the gamepad's south button while it is selected), only while IsInteractable().
// Press() does the same from code, so headless recordings and tests click the way players do.

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Button final : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    Event<>& OnClick() { return _onClick; }
    // Raises OnClick when the button is interactable; false (nothing raised) otherwise.
    bool Press();

    void OnPointerClick(const PointerEventData& data) override;
    void OnSubmit() override;

private:
    Event<> _onClick;
};

}  // namespace engine
