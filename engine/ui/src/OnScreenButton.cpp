/*
 * Turns presses on a UI element into gamepad button events on the input queue, with the control
 * named by controlPath.
 */
#include "engine/ui/OnScreenButton.h"

#include "GamepadControlPath.h"
#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/InputEvent.h"
#include "engine/input/InputSystem.h"

namespace engine {

PEAKRUN_REGISTER_COMPONENT(OnScreenButton);

void OnScreenButton::Reflect(Fields& fields) {
    Behaviour::Reflect(fields);
    fields.Field("controlPath", _controlPath);
}

void OnScreenButton::OnPointerDown(const PointerEventData&) {
    Send(true);
}

void OnScreenButton::OnPointerUp(const PointerEventData&) {
    Send(false);
}

void OnScreenButton::OnDisable() {
    // Disabled while pressed, the button may get no pointer-up, and the gamepad control would stay
    // down.
    if (_held) {
        Send(false);
    }
}

void OnScreenButton::Send(bool pressed) {
    // Recorded even if the path names no control, so the held state follows the pointer.
    _held = pressed;
    const std::string control = GamepadControlOf(_controlPath, GetGameObject(), _reportedPath);
    if (!control.empty()) {
        InputSystem::Queue(InputEvent::Button(InputDeviceKind::Gamepad, control, pressed));
    }
}

}  // namespace engine
