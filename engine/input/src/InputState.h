#pragma once
// The input system's one state: devices, queues, playback, recording, touch tracking and the list of
// enabled actions. Private to the module.

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/input/Finger.h"
#include "engine/input/Gamepad.h"
#include "engine/input/InputEvent.h"
#include "engine/input/InputRecorder.h"
#include "engine/input/InputRecording.h"
#include "engine/input/Keyboard.h"
#include "engine/input/Mouse.h"
#include "engine/input/Touchscreen.h"

namespace engine {

class InputAction;

namespace detail {

struct InputState {
    Keyboard keyboard;
    Mouse mouse;
    Gamepad gamepad;
    Touchscreen touchscreen;

    std::uint64_t frame = 0;
    double time = 0;

    std::vector<InputEvent> liveQueue;
    std::string liveText;  // typed since the last frame began
    std::vector<InputEvent> heldOver;  // releases kept for the next frame

    std::optional<InputRecording> playback;
    std::size_t playbackCursor = 0;
    std::size_t playbackTextCursor = 0;
    std::unique_ptr<InputRecorder> recorder;

    int touchTrackingCount = 0;
    int mouseSimulationCount = 0;
    Event<const Finger&> fingerDown;
    Event<const Finger&> fingerUp;

    // Enabled actions in the order they were enabled; a slot is nulled (and compacted later) when its
    // action is disabled during an update.
    std::vector<InputAction*> actions;
    int updating = 0;

    std::set<std::pair<int, std::string>> reportedControls;

    InputDevice& Device(InputDeviceKind kind);
};

InputState& State();

// Mutating access to devices, for the input system's update.
struct DeviceWriter {
    static void BeginFrame(InputDevice& device);
    static InputDevice::ControlState& Control(InputDevice& device, int index) {
        return device._controls[index];
    }
    static void ResetDevice(InputDevice& device);
    static std::vector<Touch>& Touches(Touchscreen& screen) { return screen._touches; }
    static int NextTouchId(Touchscreen& screen) { return ++screen._lastTouchId; }
    static void ResetTouches(Touchscreen& screen) {
        screen._touches.clear();
        screen._lastTouchId = 0;
    }
};

// Called by InputAction as it is enabled and disabled.
void RegisterAction(InputAction* action);
void UnregisterAction(InputAction* action);

// Access to the private side of actions for the update.
struct ActionDriver {
    static void Evaluate(InputAction& action);
    static void ResetState(InputAction& action);
};

}  // namespace detail
}  // namespace engine
