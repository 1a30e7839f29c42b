#pragma once
// TextInput: typed text (UTF-8, already composed by the platform's input method) for text fields.
//
// A field that takes focus calls Start(), and Stop() when it lets go; the window module follows
// IsActive() (SDL text input on or off, so no IME pops up while playing) and queues what the player
// types with Queue(). The UI takes the frame's text once per frame with TakeText(). Text queued
// while no field listens is dropped. Enter, Backspace and the arrows arrive as key events, not here.
// Start/Stop pairs are counted. Main thread only; InputSystem::Reset does not touch it, Reset() does.

#include <string>
#include <string_view>

namespace engine {

class TextInput {
public:
    static void Start();
    static void Stop();
    static bool IsActive();

    static void Queue(std::string_view utf8);
    static std::string TakeText();
    static void Reset();
};

}  // namespace engine
