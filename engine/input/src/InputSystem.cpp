/*
 * Turns queued input events into the device state that the game polls, once per frame. BeginFrame
 * clears the last frame's edges, takes events from the live queue or from a recording, sanitizes
 * and records them, then applies them to the devices. It finishes with the touch reports and the
 * enabled actions, which therefore see the completed frame. Everything lives in the one
 * InputState, so the order of steps inside BeginFrame matters. Changes that would hide a press or
 * a tap within a single frame are held over and applied first in the next one.
 */
#include "engine/input/InputSystem.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "ControlTable.h"
#include "InputState.h"
#include "engine/core/Debug.h"
#include "engine/input/InputAction.h"
#include "engine/input/TextInput.h"

namespace engine {
namespace detail {

// Built on first use, so an action enabled from another file's static initializer finds a working
// state whatever the initialization order.
InputState& State() {
    // Never destroyed, so actions that outlive static destruction (services held in static registries)
    // can still unregister safely. The recorder flushes every frame, so nothing is lost at exit.
    static InputState* state = new InputState();
    return *state;
}

InputDevice& InputState::Device(InputDeviceKind kind) {
    switch (kind) {
        case InputDeviceKind::Keyboard:
            return keyboard;
        case InputDeviceKind::Mouse:
            return mouse;
        case InputDeviceKind::Gamepad:
            return gamepad;
        case InputDeviceKind::Touchscreen:
            return touchscreen;
    }
    // Reached only by a value outside the enumerators listed above; the function still has to
    // return a valid reference.
    return keyboard;
}

// Edge flags last one frame, and so does Delta motion, because it is a sum over the frame. Other
// values stay, so a held button remains held without new events. The table from ControlsOf is read
// with the same index as the device's controls, so the two must match in length and order.
void DeviceWriter::BeginFrame(InputDevice& device) {
    const auto controls = ControlsOf(device.Kind());
    for (std::size_t i = 0; i < device._controls.size(); ++i) {
        auto& control = device._controls[i];
        control.PressedThisFrame = false;
        control.ReleasedThisFrame = false;
        if (controls[i].Kind == ControlKind::Delta) {
            control.Value = {};
            control.Raw = {};
        }
    }
}

void DeviceWriter::ResetDevice(InputDevice& device) {
    for (auto& control : device._controls) {
        control = {};
    }
}

// Enabling an action twice keeps its one slot and its place in the order. An action disabled and
// enabled again during an update has lost its slot to a null, so it joins at the end and is still
// reached by the running loop.
void RegisterAction(InputAction* action) {
    auto& actions = State().actions;
    if (std::find(actions.begin(), actions.end(), action) == actions.end()) {
        actions.push_back(action);
    }
}

void UnregisterAction(InputAction* action) {
    InputState& state = State();
    auto it = std::find(state.actions.begin(), state.actions.end(), action);
    if (it == state.actions.end()) {
        return;
    }
    if (state.updating > 0) {
        *it = nullptr;  // the update loop is walking this list by index
    } else {
        // No loop is running, so the slot can go at once; erase keeps the order of the remaining
        // actions.
        state.actions.erase(it);
    }
}

}  // namespace detail

namespace {

using detail::ControlKind;
using detail::DeviceWriter;
using detail::InputState;

// A control (or a touch finger) whose remaining events wait for the next frame.
struct HoldKey {
    InputDeviceKind Device;
    // Index into the device's controls, or -1 for touch events, which are held by finger instead.
    int Control;
    // Zero for everything but touch events.
    std::int64_t Finger;
    bool operator==(const HoldKey&) const = default;
};

// Lives for one BeginFrame. Held starts empty each time, so a key blocks its control only until
// the frame ends, while NextFrame becomes the state's heldOver list.
struct FrameApply {
    InputState& State;
    std::vector<HoldKey> Held;
    std::vector<InputEvent> NextFrame;

    bool IsHeld(const HoldKey& key) const { return std::find(Held.begin(), Held.end(), key) != Held.end(); }
    // Once a key is held, its later events must come here too, or they would overtake the one that
    // waits. The key is stored once, but every event is kept, in arrival order.
    void Hold(const HoldKey& key, const InputEvent& event) {
        if (!IsHeld(key)) {
            Held.push_back(key);
        }
        NextFrame.push_back(event);
    }
};

// The reason is not part of the key, so a control that has been reported once stays silent for
// other reasons as well, until Reset clears the set. This keeps a device that sends the same bad
// event every frame from flooding the log.
void ReportUnknownControl(InputState& state, const InputEvent& event, const char* reason) {
    auto key = std::make_pair(static_cast<int>(event.Device), event.Control);
    if (state.reportedControls.insert(key).second) {
        Debug::LogError("input: " + std::string(RecordingName(event.Device)) + " control '" + event.Control +
                        "' " + reason + "; its events are ignored");
    }
}

// The same finger can have two entries in one frame, one that has ended and one that has just
// begun, so matching the finger id alone is not enough.
Touch* InProgressTouch(Touchscreen& screen, std::int64_t finger) {
    for (Touch& touch : DeviceWriter::Touches(screen)) {
        if (touch.FingerId == finger && touch.IsInProgress()) {
            return &touch;
        }
    }
    return nullptr;
}

void MoveTouch(Touch& touch, Vector2 position) {
    if (position == touch.ScreenPosition) {
        return;
    }
    // Delta adds up over the frame: moves from x 10 to 14 and then to 13 leave a Delta of 3.
    // StartTouchFrame sets it back to zero.
    touch.Delta += position - touch.ScreenPosition;
    touch.ScreenPosition = position;
    // A touch that moves in its first frame stays Began, otherwise the fingerDown report and the
    // hold in ApplyTouch would miss it.
    if (touch.Phase != TouchPhase::Began) {
        touch.Phase = TouchPhase::Moved;
    }
}

void ApplyTouch(FrameApply& apply, const InputEvent& event) {
    const HoldKey key{InputDeviceKind::Touchscreen, -1, event.Finger};
    // Covers a quick double tap: down, up, down in one frame applies the first down and holds the
    // other two. The next frame ends the first touch and begins a second one with its own TouchId.
    if (apply.IsHeld(key)) {
        apply.Hold(key, event);
        return;
    }
    Touchscreen& screen = apply.State.touchscreen;
    Touch* touch = InProgressTouch(screen, event.Finger);
    if (event.Control == "down") {
        if (touch != nullptr) {
            MoveTouch(*touch, event.Value);  // a repeated down: the finger never lifted
            return;
        }
        Touch began;
        began.TouchId = DeviceWriter::NextTouchId(screen);
        began.FingerId = event.Finger;
        began.Phase = TouchPhase::Began;
        began.ScreenPosition = event.Value;
        began.StartScreenPosition = event.Value;
        began.StartTime = apply.State.time;
        DeviceWriter::Touches(screen).push_back(began);
    } else if (event.Control == "move") {
        if (touch != nullptr) {
            MoveTouch(*touch, event.Value);
        }
    } else if (event.Control == "up" || event.Control == "cancel") {
        if (touch == nullptr) {
            return;  // it began before we were listening
        }
        if (touch->Phase == TouchPhase::Began) {
            apply.Hold(key, event);  // began this frame: it ends in the next one
            return;
        }
        // The lifting event carries a position too, so the last stretch of motion counts towards
        // Delta before the phase is overwritten.
        MoveTouch(*touch, event.Value);
        touch->Phase = event.Control == "up" ? TouchPhase::Ended : TouchPhase::Canceled;
    } else {
        ReportUnknownControl(apply.State, event, "is not a touch event (down, move, up, cancel)");
    }
}

// Uses the mouse position as it stands at this point of the queue, so a position event that came
// before the button event is already included. The touch is derived while applying and is not
// recorded; playback derives it again from the mouse events.
void SimulateTouch(FrameApply& apply, const char* control) {
    ApplyTouch(apply, InputEvent::Touch(Touchscreen::MouseFingerId, control, apply.State.mouse.Position()));
}

// Opposite directions cancel out, and a diagonal is scaled back to unit length: right and up both
// at 1 give (1, 1), stored as about (0.71, 0.71).
void UpdateDpad(InputState& state) {
    Gamepad& pad = state.gamepad;
    const Vector2 dpad{pad.ReadValue("dpad/right") - pad.ReadValue("dpad/left"),
                       pad.ReadValue("dpad/up") - pad.ReadValue("dpad/down")};
    DeviceWriter::Control(pad, pad.ControlIndex("dpad")).Value = dpad.Normalized();
}

// Updates one control and whatever is derived from it: the combined dpad and the touch simulated
// from the mouse. An event for a control that already has one waiting is held before anything is
// changed.
void ApplyControl(FrameApply& apply, const InputEvent& event) {
    InputState& state = apply.State;
    InputDevice& device = state.Device(event.Device);
    const int index = detail::FindControl(event.Device, event.Control);
    if (index < 0) {
        ReportUnknownControl(state, event, "does not exist");
        return;
    }
    const detail::ControlInfo& info = detail::ControlsOf(event.Device)[static_cast<std::size_t>(index)];
    if (info.Kind == ControlKind::Computed) {
        ReportUnknownControl(state, event, "is derived from other controls and takes no events");
        return;
    }
    const HoldKey key{event.Device, index, 0};
    if (apply.IsHeld(key)) {
        apply.Hold(key, event);
        return;
    }
    auto& control = DeviceWriter::Control(device, index);
    switch (info.Kind) {
        case ControlKind::Button:
        case ControlKind::Axis: {
            const float value = std::clamp(event.Value.x, 0.0f, 1.0f);
            const bool was = control.Value.x >= InputDevice::PressPoint;
            const bool now = value >= InputDevice::PressPoint;
            // For a button going down, up, down in one frame, the down is applied and the rest is
            // held. The next frame applies the up and holds the last down, which lands in the
            // third frame. Axis controls are exempt, so a trigger that crosses PressPoint twice in
            // a frame can have both flags set.
            if (info.Kind == ControlKind::Button && was != now &&
                (control.PressedThisFrame || control.ReleasedThisFrame)) {
                apply.Hold(key, event);  // one change per frame, so polling sees every press
                return;
            }
            control.Value = {value, 0};
            control.Raw = control.Value;
            if (!was && now) {
                control.PressedThisFrame = true;
            } else if (was && !now) {
                control.ReleasedThisFrame = true;
            }
            // Tests the crossing of PressPoint rather than the event, so a repeated press does not
            // start another touch.
            if (event.Device == InputDeviceKind::Mouse && was != now && state.mouseSimulationCount > 0 &&
                info.Name == "leftButton") {
                SimulateTouch(apply, now ? "down" : "up");
            }
            if (event.Device == InputDeviceKind::Gamepad && info.Name.starts_with("dpad/")) {
                UpdateDpad(state);
            }
            break;
        }
        case ControlKind::Stick:
            // Raw keeps the stick position as it was received, for readers that want it without
            // the dead zone. Both axes are replaced together.
            control.Raw = event.Value;
            control.Value = Gamepad::ApplyDeadZone(event.Value);
            break;
        case ControlKind::Delta:
            // Several motion events in a frame add up: (3, 0) and (2, 1) give (5, 1).
            control.Raw += event.Value;
            control.Value = control.Raw;
            break;
        case ControlKind::Position:
            control.Value = event.Value;
            control.Raw = event.Value;
            // Moving the mouse without a simulated finger down is hovering, which has no touch
            // equivalent.
            if (event.Device == InputDeviceKind::Mouse && state.mouseSimulationCount > 0 &&
                InProgressTouch(state.touchscreen, Touchscreen::MouseFingerId) != nullptr) {
                SimulateTouch(apply, "move");
            }
            break;
        case ControlKind::Computed:
            break;
    }
}

// Drops events that no device could take (reported once per control) and clamps values into their
// range, so that what is applied and what is recorded always reads back from a file.
std::optional<InputEvent> Sanitize(InputState& state, InputEvent event) {
    // Has to come before the clamping, since std::clamp lets a NaN through.
    if (!std::isfinite(event.Value.x) || !std::isfinite(event.Value.y)) {
        ReportUnknownControl(state, event, "received a value that is not a finite number");
        return std::nullopt;
    }
    if (event.Device == InputDeviceKind::Touchscreen) {
        if (event.Control != "down" && event.Control != "move" && event.Control != "up" &&
            event.Control != "cancel") {
            ReportUnknownControl(state, event, "is not a touch event (down, move, up, cancel)");
            return std::nullopt;
        }
        return event;
    }
    const int index = detail::FindControl(event.Device, event.Control);
    if (index < 0) {
        ReportUnknownControl(state, event, "does not exist");
        return std::nullopt;
    }
    switch (detail::ControlsOf(event.Device)[static_cast<std::size_t>(index)].Kind) {
        case ControlKind::Computed:
            ReportUnknownControl(state, event, "is derived from other controls and takes no events");
            return std::nullopt;
        case ControlKind::Button:
        case ControlKind::Axis:
            event.Value = {std::clamp(event.Value.x, 0.0f, 1.0f), 0};
            break;
        case ControlKind::Stick:
            // Each axis is limited by itself, so (1.5, -0.2) becomes (1, -0.2), and a corner such
            // as (1, 1) is left longer than unit length.
            event.Value = {std::clamp(event.Value.x, -1.0f, 1.0f), std::clamp(event.Value.y, -1.0f, 1.0f)};
            break;
        case ControlKind::Delta:
        case ControlKind::Position:
            break;
    }
    return event;
}

void ApplyEvent(FrameApply& apply, const InputEvent& event) {
    if (event.Device == InputDeviceKind::Touchscreen) {
        ApplyTouch(apply, event);
    } else {
        ApplyControl(apply, event);
    }
}

// Finished touches stay listed for the rest of the frame in which they end, so that pollers can
// see them, and are removed here. The others begin as Stationary until an event moves them.
void StartTouchFrame(Touchscreen& screen) {
    auto& touches = DeviceWriter::Touches(screen);
    std::erase_if(touches, [](const Touch& t) { return !t.IsInProgress(); });
    for (Touch& touch : touches) {
        touch.Phase = TouchPhase::Stationary;
        touch.Delta = {};
    }
}

void FinishTouchFrame(InputState& state) {
    Touchscreen& screen = state.touchscreen;
    // With simulation off, the mouse release no longer produces an "up", so a simulated finger
    // still down would otherwise stay down for good.
    if (state.mouseSimulationCount == 0) {
        if (Touch* simulated = InProgressTouch(screen, Touchscreen::MouseFingerId)) {
            simulated->Phase = TouchPhase::Canceled;
        }
    }
    // Runs after all events, so these three controls reflect the frame's final touches. Without a
    // primary touch they go back to zero.
    const std::optional<Touch> primary = screen.PrimaryTouch();
    DeviceWriter::Control(screen, 0).Value = primary ? primary->ScreenPosition : Vector2{};
    DeviceWriter::Control(screen, 1).Value = primary ? primary->Delta : Vector2{};
    DeviceWriter::Control(screen, 2).Value = {primary ? 1.0f : 0.0f, 0};
}

void RaiseFingerReports(InputState& state) {
    if (state.touchTrackingCount <= 0) {
        return;
    }
    // A copy: handlers may do anything, including queueing input or resetting the system.
    const std::vector<Touch> touches = state.touchscreen.Touches();
    // All downs are reported before any up, whatever the order of the touches in the list.
    for (const Touch& touch : touches) {
        if (touch.Phase == TouchPhase::Began) {
            state.fingerDown.Invoke(Finger{touch.FingerId, touch});
        }
    }
    for (const Touch& touch : touches) {
        if (touch.Phase == TouchPhase::Ended || touch.Phase == TouchPhase::Canceled) {
            state.fingerUp.Invoke(Finger{touch.FingerId, touch});
        }
    }
}

// Walks by index and reads the size again each time, because an action may enable others and make
// the vector reallocate. Nulled slots are removed only when the outermost pass ends; doing it
// earlier would shift the entries under an outer loop.
void EvaluateActions(InputState& state) {
    ++state.updating;
    for (std::size_t i = 0; i < state.actions.size(); ++i) {
        if (InputAction* action = state.actions[i]) {
            detail::ActionDriver::Evaluate(*action);
        }
    }
    if (--state.updating == 0) {
        std::erase(state.actions, nullptr);
    }
}

}  // namespace

void InputSystem::Queue(InputEvent event) {
    detail::State().liveQueue.push_back(std::move(event));
}

void InputSystem::QueueText(std::string_view utf8) {
    detail::State().liveText.append(utf8);
}

void InputSystem::BeginFrame(std::uint64_t frame, double unscaledTime, std::optional<float> frameTime) {
    InputState& state = detail::State();
    state.frame = frame;
    state.time = unscaledTime;

    DeviceWriter::BeginFrame(state.keyboard);
    DeviceWriter::BeginFrame(state.mouse);
    DeviceWriter::BeginFrame(state.gamepad);
    DeviceWriter::BeginFrame(state.touchscreen);
    StartTouchFrame(state.touchscreen);

    std::vector<InputEvent> fresh;
    auto take = [&](InputEvent event) {
        if (std::optional<InputEvent> usable = Sanitize(state, std::move(event))) {
            fresh.push_back(std::move(*usable));
        }
    };
    std::string typed;
    if (state.playback) {
        // Live input is thrown away every frame during playback, so it neither mixes with the
        // recording nor arrives in a burst when playback stops.
        state.liveQueue.clear();
        state.liveText.clear();
        const auto& events = state.playback->Events;
        // Using <= catches up after skipped frame numbers: an event of frame 5 is taken at frame 6
        // if 5 never ran. The loop stops at the first later event, so the recording must be sorted
        // by frame.
        while (state.playbackCursor < events.size() && events[state.playbackCursor].Frame <= frame) {
            take(events[state.playbackCursor++]);
        }
        const auto& texts = state.playback->Texts;
        while (state.playbackTextCursor < texts.size() && texts[state.playbackTextCursor].Frame <= frame) {
            typed += texts[state.playbackTextCursor++].Utf8;
        }
    } else {
        std::vector<InputEvent> live;
        // Taking the whole queue at once means that events queued by handlers later in this call
        // wait for the next frame.
        live.swap(state.liveQueue);
        for (InputEvent& event : live) {
            event.Frame = frame;
            take(std::move(event));
        }
        typed.swap(state.liveText);
    }
    // Text nobody listens for is dropped here, as TextInput would drop it, and so never recorded.
    if (!TextInput::IsActive()) {
        typed.clear();
    }
    // Records events as they arrive, before any is held over. Held events are not written again in
    // the frame that applies them; playback goes through the same holding and spreads them out
    // alike.
    if (state.recorder) {
        const bool wroteTime = frameTime && state.recorder->WriteFrameTime(frame, *frameTime);
        for (const InputEvent& event : fresh) {
            state.recorder->Write(event);
        }
        // One line a frame, cut into lines that each stay within the format's bound.
        for (std::size_t at = 0; at < typed.size(); at += InputRecording::MaxTextBytes) {
            state.recorder->WriteText(frame, typed.substr(at, InputRecording::MaxTextBytes));
        }
        if (wroteTime || !fresh.empty() || !typed.empty()) {
            state.recorder->Flush();
        }
    }
    if (!typed.empty()) {
        TextInput::Queue(typed);
    }

    FrameApply apply{state, {}, {}};
    std::vector<InputEvent> heldOver;
    heldOver.swap(state.heldOver);
    // Held events are older than the fresh ones and must go first, or a waiting release could undo
    // a newer press. They may be held again.
    for (const InputEvent& event : heldOver) {
        ApplyEvent(apply, event);
    }
    for (const InputEvent& event : fresh) {
        ApplyEvent(apply, event);
    }
    state.heldOver = std::move(apply.NextFrame);

    // The primary touch controls must be written before handlers and actions read them.
    FinishTouchFrame(state);
    RaiseFingerReports(state);
    EvaluateActions(state);
}

std::uint64_t InputSystem::Frame() {
    return detail::State().frame;
}
double InputSystem::Time() {
    return detail::State().time;
}

// A file that fails to load leaves any current playback running.
bool InputSystem::StartPlayback(const std::string& path) {
    std::optional<InputRecording> recording = InputRecording::Load(path);
    if (!recording) {
        return false;
    }
    StartPlayback(std::move(*recording));
    return true;
}

void InputSystem::StartPlayback(InputRecording recording) {
    InputState& state = detail::State();
    state.playback = std::move(recording);
    state.playbackCursor = 0;
    state.playbackTextCursor = 0;
}

void InputSystem::StopPlayback() {
    InputState& state = detail::State();
    state.playback.reset();
    state.playbackCursor = 0;
    state.playbackTextCursor = 0;
}

bool InputSystem::IsPlaying() {
    return detail::State().playback.has_value();
}

// False when nothing is being played. A finished recording stays loaded and keeps blocking live
// input until StopPlayback or Reset.
bool InputSystem::IsPlaybackFinished() {
    const InputState& state = detail::State();
    return state.playback && state.playbackCursor >= state.playback->Events.size() &&
           state.playbackTextCursor >= state.playback->Texts.size();
}

std::optional<float> InputSystem::PlaybackFrameTime(std::uint64_t frame) {
    const InputState& state = detail::State();
    return state.playback ? state.playback->FrameTimeAt(frame) : std::nullopt;
}

std::string InputSystem::PlaybackPlatform() {
    const InputState& state = detail::State();
    return state.playback ? state.playback->Platform : std::string();
}

// The new recorder replaces the current one only after it has opened, so a failed start does not
// end a running recording.
bool InputSystem::StartRecording(const std::string& path, const std::string& platform) {
    auto recorder = std::make_unique<InputRecorder>();
    if (!recorder->Open(path, platform)) {
        return false;
    }
    detail::State().recorder = std::move(recorder);
    return true;
}

void InputSystem::StopRecording() {
    detail::State().recorder.reset();
}

bool InputSystem::IsRecording() {
    return detail::State().recorder != nullptr;
}

// Actions stay registered and only have their state reset, while finger handlers and the tracking
// and simulation counts are dropped and must be set up again. The updating count is left alone and
// null slots are skipped, since an action may call this from inside the update loop.
void InputSystem::Reset() {
    InputState& state = detail::State();
    DeviceWriter::ResetDevice(state.keyboard);
    DeviceWriter::ResetDevice(state.mouse);
    DeviceWriter::ResetDevice(state.gamepad);
    DeviceWriter::ResetDevice(state.touchscreen);
    DeviceWriter::ResetTouches(state.touchscreen);
    state.frame = 0;
    state.time = 0;
    state.liveQueue.clear();
    state.liveText.clear();
    state.heldOver.clear();
    state.playback.reset();
    state.playbackCursor = 0;
    state.playbackTextCursor = 0;
    state.recorder.reset();
    state.touchTrackingCount = 0;
    state.mouseSimulationCount = 0;
    state.fingerDown.Clear();
    state.fingerUp.Clear();
    state.reportedControls.clear();
    for (InputAction* action : state.actions) {
        if (action != nullptr) {
            detail::ActionDriver::ResetState(*action);
        }
    }
}

}  // namespace engine
