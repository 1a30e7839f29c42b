#pragma once
// SdlInputNames: how the window module turns SDL2 events into InputEvents, as plain data (no SDL
// here). Numbers are SDL's own enum values (SDL_Scancode, SDL_GameControllerButton,
// SDL_GameControllerAxis, SDL_BUTTON_*), which are fixed by SDL's ABI.
//
// Translation the window module does:
// - SDL_KEYDOWN / SDL_KEYUP (ignore key.repeat): InputEvent::Key(ControlForScancode(scancode), down).
//   Keys are taken by scancode, i.e. by position, so WASD stays WASD on any layout.
// - SDL_MOUSEMOTION: Vector(Mouse, "position", {x, height - y}) and Vector(Mouse, "delta",
//   {xrel, -yrel}). SDL_MOUSEWHEEL: Vector(Mouse, "scroll", {x, y}). SDL_MOUSEBUTTONDOWN/UP:
//   Button(Mouse, ControlForMouseButton(button), down). Skip every mouse event whose `which` is
//   SDL_TOUCH_MOUSEID: SDL makes those from touches, which arrive on their own.
// - SDL_CONTROLLERBUTTONDOWN/UP: Button(Gamepad, ControlForControllerButton(button), down), with
//   SDL_HINT_GAMECONTROLLER_USE_BUTTON_LABELS = "0" so that the face buttons go by position.
// - SDL_CONTROLLERAXISMOTION: v = max(-1, value / 32767). Triggers: Axis(Gamepad, "leftTrigger" or
//   "rightTrigger", v). Sticks: keep each stick's last x and y, negate y (SDL has up negative), and
//   send Vector(Gamepad, "leftStick" or "rightStick", {x, y}) after either axis changes.
// - SDL_FINGERDOWN / MOTION / UP: Touch(finger, "down" / "move" / "up", {x * width, (1 - y) * height}).
//   Give fingers small numbers (0, 1, 2... in the order they land, a number reused once its finger
//   lifts) rather than SDL's raw finger ids, so that recordings stay readable and portable.
// Then call InputSystem::Queue for each event; InputSystem::BeginFrame applies them at the frame's
// start.

#include <span>
#include <string_view>

namespace engine {

struct SdlInputNames {
    struct Entry {
        int SdlValue;
        std::string_view SdlName;  // as SDL's own name functions spell it, for readers and logs
        std::string_view Control;  // our control name
    };

    static std::span<const Entry> Scancodes();
    static std::span<const Entry> ControllerButtons();
    static std::span<const Entry> ControllerAxes();
    static std::span<const Entry> MouseButtons();

    // Our control name, or "" when we have no control for it.
    static std::string_view ControlForScancode(int scancode);
    static std::string_view ControlForControllerButton(int button);
    static std::string_view ControlForControllerAxis(int axis);  // the stick, for stick axes
    static std::string_view ControlForMouseButton(int button);
};

}  // namespace engine
