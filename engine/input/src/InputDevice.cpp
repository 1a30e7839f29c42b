/*
 * Gives read access to the state of the input devices, by control name or by index. A name is
 * turned into an index through the control table of the device's kind, and that index selects the
 * slot in the device's own state list. Unknown names and indices out of range read as zero, empty
 * or false instead of failing. The current devices all live in one shared state object, and
 * touches are kept in a separate list on the touchscreen.
 */
#include "engine/input/InputDevice.h"

#include "ControlTable.h"
#include "InputState.h"

namespace engine {

// One slot is made for each table entry, so a table index is also valid in _controls; Find relies
// on this when it indexes without a size check.
InputDevice::InputDevice(InputDeviceKind kind) : _kind(kind), _controls(detail::ControlsOf(kind).size()) {}

int InputDevice::ControlIndex(std::string_view name) const {
    return detail::FindControl(_kind, name);
}

std::string_view InputDevice::ControlName(int index) const {
    const auto controls = detail::ControlsOf(_kind);
    if (index < 0 || static_cast<std::size_t>(index) >= controls.size()) {
        return {};
    }
    return controls[static_cast<std::size_t>(index)].Name;
}

bool InputDevice::IsVectorControl(int index) const {
    const auto controls = detail::ControlsOf(_kind);
    return index >= 0 && static_cast<std::size_t>(index) < controls.size() &&
           controls[static_cast<std::size_t>(index)].IsVector;
}

float InputDevice::ReadValue(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= _controls.size()) {
        return 0;
    }
    const Vector2 value = _controls[static_cast<std::size_t>(index)].Value;
    // A vector control is reduced to its length, so (0.6, 0.8) reads as 1; other controls keep
    // their number in x.
    return IsVectorControl(index) ? value.Magnitude() : value.x;
}

Vector2 InputDevice::ReadVector2(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= _controls.size()) {
        return {};
    }
    return _controls[static_cast<std::size_t>(index)].Value;
}

const InputDevice::ControlState* InputDevice::Find(std::string_view control) const {
    const int index = ControlIndex(control);
    return index < 0 ? nullptr : &_controls[static_cast<std::size_t>(index)];
}

bool InputDevice::IsPressed(std::string_view control) const {
    const int index = ControlIndex(control);
    // Works from the present value, so a vector control counts as pressed once its length reaches
    // PressPoint. The two methods below read stored per-frame flags instead.
    return index >= 0 && ReadValue(index) >= PressPoint;
}

bool InputDevice::WasPressedThisFrame(std::string_view control) const {
    const ControlState* state = Find(control);
    return state != nullptr && state->PressedThisFrame;
}

bool InputDevice::WasReleasedThisFrame(std::string_view control) const {
    const ControlState* state = Find(control);
    return state != nullptr && state->ReleasedThisFrame;
}

float InputDevice::ReadValue(std::string_view control) const {
    // A negative index from an unknown name is caught by the range check of the index overload,
    // which gives 0.
    return ReadValue(ControlIndex(control));
}

Vector2 InputDevice::ReadVector2(std::string_view control) const {
    return ReadVector2(ControlIndex(control));
}

Keyboard& Keyboard::Current() {
    return detail::State().keyboard;
}
Mouse& Mouse::Current() {
    return detail::State().mouse;
}
Gamepad& Gamepad::Current() {
    return detail::State().gamepad;
}
Touchscreen& Touchscreen::Current() {
    return detail::State().touchscreen;
}

Vector2 Mouse::Position() const {
    return ReadVector2("position");
}
Vector2 Mouse::Delta() const {
    return ReadVector2("delta");
}
Vector2 Mouse::Scroll() const {
    return ReadVector2("scroll");
}

Vector2 Gamepad::LeftStick() const {
    return ReadVector2("leftStick");
}
Vector2 Gamepad::RightStick() const {
    return ReadVector2("rightStick");
}
float Gamepad::LeftTrigger() const {
    return ReadValue("leftTrigger");
}
float Gamepad::RightTrigger() const {
    return ReadValue("rightTrigger");
}
Vector2 Gamepad::Dpad() const {
    return ReadVector2("dpad");
}

// Rescales the length and keeps the direction, so the output grows from 0 at the inner limit
// without a jump. With limits of 0.2 and 0.9, for example, a length of 0.55 becomes 0.35 / 0.7 =
// 0.5, and anything from 0.9 up becomes 1.
Vector2 Gamepad::ApplyDeadZone(Vector2 raw) {
    const float length = raw.Magnitude();
    if (length < DeadZoneMin) {
        return {};
    }
    const float scaled = length >= DeadZoneMax ? 1.0f : (length - DeadZoneMin) / (DeadZoneMax - DeadZoneMin);
    return raw * (scaled / length);
}

// Takes the first touch in list order that is still in progress and returns a copy, so the result
// outlives changes to the list.
std::optional<Touch> Touchscreen::PrimaryTouch() const {
    for (const Touch& touch : _touches) {
        if (touch.IsInProgress()) {
            return touch;
        }
    }
    return std::nullopt;
}

// The pointer leads into _touches, so it must not be kept across a change to that list.
const Touch* Touchscreen::FindFinger(std::int64_t finger) const {
    // A finger may have an ended touch and a new one in the same frame; the newest is the current.
    for (auto it = _touches.rbegin(); it != _touches.rend(); ++it) {
        if (it->FingerId == finger) {
            return &*it;
        }
    }
    return nullptr;
}

}  // namespace engine
