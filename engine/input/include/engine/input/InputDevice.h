#pragma once
// InputDevice: the controls of one device and their state in the current frame.
//
// Controls are addressed by the names used in binding paths ("space", "leftStick", "buttonNorth"),
// compared without regard to case; a few aliases are accepted (see each device). State changes only
// inside InputSystem::BeginFrame, so everything read during a frame is stable for that frame.
// Devices are owned by InputSystem and live for the whole run; take them by reference through each
// device's Current(). Main thread only.

#include <cstddef>
#include <string_view>
#include <vector>

#include "engine/core/Vector2.h"
#include "engine/input/InputDeviceKind.h"

namespace engine {

namespace detail {
struct DeviceWriter;
}

class InputDevice {
public:
    // Values at or above this count as "pressed" for buttons, keys and button actions.
    static constexpr float PressPoint = 0.5f;

    explicit InputDevice(InputDeviceKind kind);
    virtual ~InputDevice() = default;
    InputDevice(const InputDevice&) = delete;
    InputDevice& operator=(const InputDevice&) = delete;

    InputDeviceKind Kind() const { return _kind; }

    // The index of a control by name or alias, or -1 when this device has no such control.
    int ControlIndex(std::string_view name) const;
    std::size_t ControlCount() const { return _controls.size(); }
    std::string_view ControlName(int index) const;
    // True for two-dimensional controls (sticks, position, delta, d-pad).
    bool IsVectorControl(int index) const;

    // The control's value: a scalar control's value, or a vector control's length.
    float ReadValue(int index) const;
    // A vector control's value, or (value, 0) for a scalar control.
    Vector2 ReadVector2(int index) const;

    // By name; an unknown name reads as not pressed.
    bool IsPressed(std::string_view control) const;
    bool WasPressedThisFrame(std::string_view control) const;
    bool WasReleasedThisFrame(std::string_view control) const;
    float ReadValue(std::string_view control) const;
    Vector2 ReadVector2(std::string_view control) const;

private:
    friend struct detail::DeviceWriter;

    struct ControlState {
        Vector2 Value;
        Vector2 Raw;  // before the dead zone, for sticks
        bool PressedThisFrame = false;
        bool ReleasedThisFrame = false;
    };

    const ControlState* Find(std::string_view control) const;

    InputDeviceKind _kind;
    std::vector<ControlState> _controls;
};

}  // namespace engine
