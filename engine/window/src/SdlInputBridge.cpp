/*
 * Turns SDL events into queued input events, with y counted upwards where SDL counts mouse, stick
 * and finger positions downwards. Two things are kept between calls: the last known position of
 * both sticks, since SDL reports one axis at a time, and a table of small numbers for the fingers
 * on the screen. Unplugging a controller resets the sticks and queues the gamepad controls at
 * rest. Events are queued in the order they are passed in, so calls must follow SDL's order.
 */
#include "SdlInputBridge.h"

#include "engine/core/Debug.h"

#include <algorithm>
#include <string>

#include "engine/input/InputEvent.h"
#include "engine/input/InputSystem.h"
#include "engine/input/SdlInputNames.h"

namespace engine {

void SdlInputBridge::Translate(const SDL_Event& event, int width, int height) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // A held key makes SDL send repeated key-downs; only the first press and the release
            // are passed on.
            if (event.key.repeat != 0) {
                return;
            }
            const std::string_view control = SdlInputNames::ControlForScancode(event.key.keysym.scancode);
            if (!control.empty()) {
                InputSystem::Queue(InputEvent::Key(std::string(control), event.type == SDL_KEYDOWN));
            }
            return;
        }
        case SDL_MOUSEMOTION:
            // SDL also makes up mouse events from touches, marked with this id. The finger cases
            // below already report those touches, so letting them through would count one tap
            // twice.
            if (event.motion.which == SDL_TOUCH_MOUSEID) {
                return;
            }
            // With a height of 720, a mouse 100 below the top edge is queued as 620 above the
            // bottom.
            InputSystem::Queue(InputEvent::Vector(InputDeviceKind::Mouse, "position",
                                                  {static_cast<float>(event.motion.x),
                                                   static_cast<float>(height - event.motion.y)}));
            // Movement needs only its sign changed: moving up by 5 gives yrel -5 and is queued as
            // +5.
            InputSystem::Queue(InputEvent::Vector(InputDeviceKind::Mouse, "delta",
                                                  {static_cast<float>(event.motion.xrel),
                                                   static_cast<float>(-event.motion.yrel)}));
            return;
        case SDL_MOUSEWHEEL:
            if (event.wheel.which == SDL_TOUCH_MOUSEID) {
                return;
            }
            InputSystem::Queue(InputEvent::Vector(InputDeviceKind::Mouse, "scroll",
                                                  {static_cast<float>(event.wheel.x), static_cast<float>(event.wheel.y)}));
            return;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (event.button.which == SDL_TOUCH_MOUSEID) {
                return;
            }
            const std::string_view control = SdlInputNames::ControlForMouseButton(event.button.button);
            if (!control.empty()) {
                InputSystem::Queue(InputEvent::Button(InputDeviceKind::Mouse, std::string(control),
                                                      event.type == SDL_MOUSEBUTTONDOWN));
            }
            return;
        }
        // A controller must be opened before SDL sends its buttons and axes. Those already plugged
        // in at the start are announced through this event too.
        case SDL_CONTROLLERDEVICEADDED:
            // `which` is a device index here.
            if (SDL_GameController* controller = SDL_GameControllerOpen(event.cdevice.which)) {
                const char* name = SDL_GameControllerName(controller);
                Debug::Log(std::string("Game controller connected: ") + (name != nullptr ? name : "unnamed"));
            }
            return;
        case SDL_CONTROLLERDEVICEREMOVED:
            // `which` is an instance id here. Whatever the controller held is let go, so a pulled
            // cable does not leave the hero running.
            if (SDL_GameController* controller = SDL_GameControllerFromInstanceID(event.cdevice.which)) {
                // The lookup by instance id does not open the controller again, so this close
                // pairs with the open made on arrival.
                SDL_GameControllerClose(controller);
            }
            Debug::Log("Game controller disconnected");
            ReleaseGamepad();
            return;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            const std::string_view control = SdlInputNames::ControlForControllerButton(event.cbutton.button);
            if (!control.empty()) {
                InputSystem::Queue(InputEvent::Button(InputDeviceKind::Gamepad, std::string(control),
                                                      event.type == SDL_CONTROLLERBUTTONDOWN));
            }
            return;
        }
        case SDL_CONTROLLERAXISMOTION: {
            // SDL axes run from -32768 to 32767, so the division gives about -1.00003 at the low
            // end, which max cuts to -1. Triggers report 0 to 32767 and so end up in 0 to 1.
            const float value = std::max(-1.0f, static_cast<float>(event.caxis.value) / 32767.0f);
            switch (event.caxis.axis) {
                case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
                    InputSystem::Queue(InputEvent::Axis(InputDeviceKind::Gamepad, "leftTrigger", value));
                    return;
                case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
                    InputSystem::Queue(InputEvent::Axis(InputDeviceKind::Gamepad, "rightTrigger", value));
                    return;
                case SDL_CONTROLLER_AXIS_LEFTX:
                    _leftStick.X = value;
                    break;
                case SDL_CONTROLLER_AXIS_LEFTY:
                    _leftStick.Y = -value;
                    break;
                case SDL_CONTROLLER_AXIS_RIGHTX:
                    _rightStick.X = value;
                    break;
                case SDL_CONTROLLER_AXIS_RIGHTY:
                    _rightStick.Y = -value;
                    break;
                default:
                    return;
            }
            // The event changed one half of a stick, but the pair is queued whole, with the other
            // half as last seen. With X at 0.5, a raw Y of -32767 queues (0.5, 1).
            const bool left = event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX || event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY;
            const StickState& stick = left ? _leftStick : _rightStick;
            InputSystem::Queue(
                InputEvent::Vector(InputDeviceKind::Gamepad, left ? "leftStick" : "rightStick", {stick.X, stick.Y}));
            return;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // SDL gives fingers as fractions counted from the top left: at 1280x720, (0.25, 0.1)
            // becomes (320, 648).
            const Vector2 position{event.tfinger.x * static_cast<float>(width),
                                   (1.0f - event.tfinger.y) * static_cast<float>(height)};
            const char* phase = event.type == SDL_FINGERDOWN ? "down" : event.type == SDL_FINGERUP ? "up" : "move";
            const std::int64_t finger = FingerNumber(event.tfinger.fingerId, event.type == SDL_FINGERDOWN);
            InputSystem::Queue(InputEvent::Touch(finger, phase, position));
            // The number is freed only after the up event has been queued with it, so a finger's
            // down, moves and up share one number.
            if (event.type == SDL_FINGERUP) {
                ReleaseFinger(event.tfinger.fingerId);
            }
            return;
        }
        default:
            return;
    }
}

// Small finger numbers in landing order, reused once a finger lifts, so recordings stay readable.
std::int64_t SdlInputBridge::FingerNumber(SDL_FingerID id, bool landing) {
    if (auto it = _fingers.find(id); it != _fingers.end()) {
        return it->second;
    }
    (void)landing;
    std::int64_t number = 0;
    // Tries 0, 1, 2 and so on until one is free. With fingers 0 and 1 down and 0 then lifted, the
    // next finger takes 0 while the other keeps 1.
    while (std::any_of(_fingers.begin(), _fingers.end(), [&](const auto& f) { return f.second == number; })) {
        ++number;
    }
    _fingers[id] = number;
    return number;
}

void SdlInputBridge::ReleaseFinger(SDL_FingerID id) { _fingers.erase(id); }

void SdlInputBridge::ReleaseGamepad() {
    // The stored halves must be cleared as well, or the next single-axis event would queue the old
    // other half again.
    _leftStick = {};
    _rightStick = {};
    InputSystem::Queue(InputEvent::Vector(InputDeviceKind::Gamepad, "leftStick", {}));
    InputSystem::Queue(InputEvent::Vector(InputDeviceKind::Gamepad, "rightStick", {}));
    InputSystem::Queue(InputEvent::Axis(InputDeviceKind::Gamepad, "leftTrigger", 0.0f));
    InputSystem::Queue(InputEvent::Axis(InputDeviceKind::Gamepad, "rightTrigger", 0.0f));
    for (const char* button : {"buttonSouth", "buttonEast", "buttonWest", "buttonNorth", "leftShoulder",
                               "rightShoulder", "start", "select", "leftStickPress", "rightStickPress", "dpad/up",
                               "dpad/down", "dpad/left", "dpad/right"}) {
        InputSystem::Queue(InputEvent::Button(InputDeviceKind::Gamepad, button, false));
    }
}

}  // namespace engine
