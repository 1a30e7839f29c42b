#pragma once
// InputRecording: an input stream kept in a text file, for replays and scripted tests.
//
// Format (version 1), one event per line, fields separated by spaces:
//
//   # peakrun input v1
//   <frame> keyboard <key> <value>
//   <frame> mouse <control> <value>            leftButton, rightButton, middleButton, ...
//   <frame> mouse <control> <x> <y>            position, delta, scroll
//   <frame> gamepad <control> <value>          buttons, triggers, dpad/up, ...
//   <frame> gamepad <control> <x> <y>          leftStick, rightStick (raw, -1..1, up positive)
//   <frame> touch <finger> <down|move|up|cancel> <x> <y>
//
// The first line must be the header exactly. Later lines starting with '#' are comments, blank lines
// are skipped. <frame> is the frame index the engine loop passes to InputSystem::BeginFrame; frames
// never go backwards. Control names are those of binding paths (see the device headers). Button and
// trigger values lie in 0..1, stick axes in -1..1; every number must be finite. Units and axes are
// those of InputEvent. Numbers are written in the shortest form that reads back exactly, so a saved
// recording loads to the same events.
//
// Example: hold W for frames 10..39 and jump at frame 20:
//   # peakrun input v1
//   10 keyboard w 1
//   20 keyboard space 1
//   21 keyboard space 0
//   40 keyboard w 0

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputEvent.h"

namespace engine {

struct InputRecording {
    static constexpr std::string_view Header = "# peakrun input v1";

    std::vector<InputEvent> Events;  // in file order, frames non-decreasing

    // Null, with "file:line: reason" logged (and stored in `error` when given), for an unreadable or
    // malformed file.
    static std::optional<InputRecording> Load(const std::string& path, std::string* error = nullptr);
    // `sourceName` stands for the file in messages.
    static std::optional<InputRecording> Parse(std::string_view text, std::string_view sourceName,
                                               std::string* error = nullptr);

    // One line without the newline, e.g. "12 keyboard space 1".
    static std::string FormatLine(const InputEvent& event);
    // The header and every event, one per line.
    std::string ToText() const;
    // False, with the error logged, when the file cannot be written.
    bool Save(const std::string& path) const;
};

}  // namespace engine
