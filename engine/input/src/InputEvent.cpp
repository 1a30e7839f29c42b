/*
 * Builds input events for the different shapes of value a control can have. None of the builders
 * sets the frame, so the caller must fill it in where it matters.
 */
#include "engine/input/InputEvent.h"

namespace engine {

InputEvent InputEvent::Button(InputDeviceKind device, std::string control, bool pressed) {
    // A button is an axis at one of its ends, 1 for pressed and 0 for released, stored in x with y
    // at 0.
    return Axis(device, std::move(control), pressed ? 1.0f : 0.0f);
}

InputEvent InputEvent::Axis(InputDeviceKind device, std::string control, float value) {
    InputEvent event;
    event.Device = device;
    event.Control = std::move(control);
    event.Value = {value, 0};
    return event;
}

InputEvent InputEvent::Vector(InputDeviceKind device, std::string control, Vector2 value) {
    InputEvent event;
    event.Device = device;
    event.Control = std::move(control);
    event.Value = value;
    return event;
}

// The device is fixed, and the finger number tells apart touches that share a control name such as
// "move".
InputEvent InputEvent::Touch(std::int64_t finger, std::string control, Vector2 screenPosition) {
    InputEvent event;
    event.Device = InputDeviceKind::Touchscreen;
    event.Control = std::move(control);
    event.Finger = finger;
    event.Value = screenPosition;
    return event;
}

}  // namespace engine
