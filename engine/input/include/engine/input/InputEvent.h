#pragma once
// InputEvent: one change of one control, the unit of the input stream.
//
// Every device reads from this one stream. The window module translates platform events into it
// (see SdlInputNames.h), a recorded input file replaces it in replays, and tests queue events
// directly. Control names are those of binding paths ("space", "leftStick", "delta", ...).
//
// Units and conventions
// - Screen positions are window pixels with the origin at the bottom-left corner and y up; mouse delta
//   and touch positions use the same axes (a mouse moved up has a positive delta.y).
// - Buttons and keys carry 0 (up) or 1 (down); pressure-sensitive buttons and triggers may carry any
//   value in 0..1. A button counts as pressed from 0.5.
// - Sticks carry the raw position, each axis in -1..1 with up positive; the Gamepad applies its dead
//   zone.
// - Mouse "delta" and "scroll" events add up over a frame; "position" events replace the position.
// - Touch events name a finger (the platform's finger number; keep them small and stable) and carry
//   the finger's screen position in Value. Their Control is "down", "move", "up" or "cancel".

#include <cstdint>
#include <string>

#include "engine/core/Vector2.h"
#include "engine/input/InputDeviceKind.h"

namespace engine {

struct InputEvent {
    // The frame this event belongs to. InputSystem::Queue stamps live events with the frame that
    // applies them; events from a recording carry the frame written in the file.
    std::uint64_t Frame = 0;
    InputDeviceKind Device = InputDeviceKind::Keyboard;
    std::string Control;
    std::int64_t Finger = 0;  // touch events only
    Vector2 Value;            // scalar controls use Value.x

    static InputEvent Button(InputDeviceKind device, std::string control, bool pressed);
    static InputEvent Key(std::string key, bool pressed) {
        return Button(InputDeviceKind::Keyboard, std::move(key), pressed);
    }
    static InputEvent Axis(InputDeviceKind device, std::string control, float value);
    static InputEvent Vector(InputDeviceKind device, std::string control, Vector2 value);
    // `control` is "down", "move", "up" or "cancel".
    static InputEvent Touch(std::int64_t finger, std::string control, Vector2 screenPosition);

    bool operator==(const InputEvent&) const = default;
};

}  // namespace engine
