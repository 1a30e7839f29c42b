#pragma once
// Gamepad: every game controller feeds this one device.
// Controls: "leftStick", "rightStick" (with a radial dead zone: lengths below DeadZoneMin read 0,
// above DeadZoneMax read 1, and lengths between are rescaled to 0..1), "leftTrigger", "rightTrigger"
// (0..1), the face buttons by position "buttonSouth", "buttonEast", "buttonWest", "buttonNorth"
// (aliases "a", "b", "x", "y", "cross", "circle", "square", "triangle"), "leftShoulder",
// "rightShoulder", "start", "select", "leftStickPress", "rightStickPress", "dpad/up", "dpad/down",
// "dpad/left", "dpad/right", and "dpad" (the four d-pad buttons as one normalised vector).

#include "engine/input/InputDevice.h"

namespace engine {

class Gamepad final : public InputDevice {
public:
    static constexpr float DeadZoneMin = 0.125f;
    static constexpr float DeadZoneMax = 0.925f;

    Gamepad() : InputDevice(InputDeviceKind::Gamepad) {}
    static Gamepad& Current();

    // With the dead zone applied.
    Vector2 LeftStick() const;
    Vector2 RightStick() const;
    float LeftTrigger() const;
    float RightTrigger() const;
    Vector2 Dpad() const;

    // The radial dead zone the sticks use.
    static Vector2 ApplyDeadZone(Vector2 raw);
};

}  // namespace engine
