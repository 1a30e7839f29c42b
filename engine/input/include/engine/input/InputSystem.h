#pragma once
// InputSystem: the one input stream and its per-frame update.
//
// Frame order. The engine loop calls BeginFrame(frame, unscaledTime) first thing in every frame. It:
//   1. resets per-frame state (pressed/released-this-frame flags, mouse delta and scroll, touch phases;
//      touches that ended last frame are dropped);
//   2. applies the events for this frame, in order: first those held over from the last frame, then
//      the live queue (or, while a recording plays, the recording's events up to this frame), and
//      hands the frame's typed text (live or recorded) to TextInput;
//   3. raises TouchTracking's FingerDown / FingerUp reports;
//   4. evaluates the enabled actions (in the order they were enabled) and raises their phase events.
// A button (key, mouse or gamepad button) changes at most once per frame: a further change waits for
// the next frame, with every later event of that control. So a key pressed and released within one
// frame reads pressed for that frame and released in the next, and every press is seen by polling
// code and by actions. Likewise a touch that begins and ends within a frame ends in the next.
//
// Sources. Live events (Queue) come from the window module or from tests. While a recording plays,
// the recording is the stream and live events are dropped. While recording, every event applied
// from the live queue or from a playing recording is written to the file, stamped with the frame
// it belongs to, so playing a file and recording it again writes the same file.
// Command line: `--input FILE` is StartPlayback(FILE), `--record FILE` is StartRecording(FILE); call
// StopRecording() (or Reset()) before exit to flush the file.
//
// Main thread only. Reset() returns everything to the start state for tests (devices, queues, touch
// tracking and its subscribers, playback and recording); actions stay enabled or disabled as they
// were, with their values back at zero and no events raised.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/input/InputEvent.h"
#include "engine/input/InputRecording.h"

namespace engine {

class InputSystem {
public:
    // Queues a live event for the next BeginFrame (its Frame is set then). Events naming a control
    // the device does not have are reported once per name and dropped.
    static void Queue(InputEvent event);
    // Text typed into the window (UTF-8). Handed to TextInput at the next BeginFrame and recorded
    // with that frame while a text field listens; dropped while a recording plays, which brings its
    // own.
    static void QueueText(std::string_view utf8);
    // `frameTime`, the real time the frame took, is written to a recording in progress (the engine
    // loop passes it; tests that drive frames by hand may leave it out).
    static void BeginFrame(std::uint64_t frame, double unscaledTime, std::optional<float> frameTime = std::nullopt);

    // The frame and time passed to the latest BeginFrame.
    static std::uint64_t Frame();
    static double Time();

    // Plays a recorded input file. False, with the error logged (file:line: reason), when the file
    // cannot be read or is malformed; nothing changes then.
    static bool StartPlayback(const std::string& path);
    static void StartPlayback(InputRecording recording);
    static void StopPlayback();
    static bool IsPlaying();
    // True once every event of the playing recording has been applied.
    static bool IsPlaybackFinished();
    // The playing recording's time for `frame` (see InputRecording::FrameTimeAt); nullopt when nothing
    // plays or the recording has none.
    static std::optional<float> PlaybackFrameTime(std::uint64_t frame);
    // The platform the playing recording was made on; empty when nothing plays or it does not say.
    static std::string PlaybackPlatform();

    // Writes the events seen from now on to `path` (replacing it). False, with the error logged, when
    // the file cannot be opened.
    // `platform` (phone, desktop) is written into the file when not empty.
    static bool StartRecording(const std::string& path, const std::string& platform = "");
    static void StopRecording();
    static bool IsRecording();

    static void Reset();
};

}  // namespace engine
