#pragma once
// InputRecording: an input stream kept in a text file, for replays and scripted tests.
//
// Format (version 3), one line each, fields separated by spaces:
//
//   # peakrun input v3
//   platform <name>                            once, before everything else (optional): phone, desktop
//   <frame> time <seconds>                     the frame time from this frame on (until the next one)
//   <frame> text <typed>                       text typed into a focused text field in that frame
//   <frame> keyboard <key> <value>
//   <frame> mouse <control> <value>            leftButton, rightButton, middleButton, ...
//   <frame> mouse <control> <x> <y>            position, delta, scroll
//   <frame> gamepad <control> <value>          buttons, triggers, dpad/up, ...
//   <frame> gamepad <control> <x> <y>          leftStick, rightStick (raw, -1..1, up positive)
//   <frame> touch <finger> <down|move|up|cancel> <x> <y>
//
// The first line must be the header exactly. Older versions are read too: version 2 files
// ("# peakrun input v2") have no text lines, version 1 files ("# peakrun input v1") no platform and no
// frame times either. Later lines starting with '#' are comments, blank lines are
// skipped. <frame> is the frame index the engine loop passes to InputSystem::BeginFrame; frames never
// go backwards and never pass MaxFrame (a file that names a later one is refused, so a replay always
// ends). A time line says how long each frame from <frame> on took, in seconds (finite, above 0, at
// most MaxFrameTime): a run recorded in a window replays headless with the same steps, and so ends in
// the same state. Control names are those of binding paths (see the device headers). Button and
// trigger values lie in 0..1, stick axes in -1..1; every number must be finite. Units and axes are
// those of InputEvent. Numbers are written in the shortest form that reads back exactly, so a saved
// recording loads to the same events. Typed text is UTF-8 with every byte outside '!'..'~', and '%'
// itself, written as %XX (two hex digits), so a text line is one field whatever was typed; at most
// MaxTextBytes a line. A frame's time line comes first, then its events, then its text.
//
// Example: frames of 1/60 s, hold W for frames 10..39 and jump at frame 20, then type "Ace Ü":
//   # peakrun input v3
//   1 time 0.016666668
//   10 keyboard w 1
//   20 keyboard space 1
//   21 keyboard space 0
//   40 keyboard w 0
//   52 text Ace%20%C3%9C

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputEvent.h"

namespace engine {

struct InputRecording {
    static constexpr std::string_view Header = "# peakrun input v3";
    static constexpr std::string_view HeaderVersion2 = "# peakrun input v2";
    static constexpr std::string_view HeaderVersion1 = "# peakrun input v1";
    // Far more than anyone types in one frame (the platform hands text over in pieces of 32 bytes).
    static constexpr std::size_t MaxTextBytes = 4096;
    // About 46 hours of play at 60 frames a second.
    static constexpr std::uint64_t MaxFrame = 10'000'000;
    static constexpr float MaxFrameTime = 1.0f;

    // A frame time that holds from Frame on.
    struct FrameTime {
        std::uint64_t Frame = 0;
        float Seconds = 0.0f;
        bool operator==(const FrameTime&) const = default;
    };

    // Text typed in one frame.
    struct TypedText {
        std::uint64_t Frame = 0;
        std::string Utf8;
        bool operator==(const TypedText&) const = default;
    };

    std::string Platform;              // empty: not recorded
    std::vector<FrameTime> FrameTimes;  // frames increasing
    std::vector<InputEvent> Events;     // in file order, frames non-decreasing
    std::vector<TypedText> Texts;       // in file order, frames non-decreasing

    // The recorded time of `frame`, or nullopt when the recording has none for it (before its first
    // time line, or a version 1 file).
    std::optional<float> FrameTimeAt(std::uint64_t frame) const;

    // Null, with "file:line: reason" logged (and stored in `error` when given), for an unreadable or
    // malformed file.
    static std::optional<InputRecording> Load(const std::string& path, std::string* error = nullptr);
    // `sourceName` stands for the file in messages.
    static std::optional<InputRecording> Parse(std::string_view text, std::string_view sourceName,
                                               std::string* error = nullptr);

    // One line without the newline, e.g. "12 keyboard space 1".
    static std::string FormatLine(const InputEvent& event);
    static std::string FormatFrameTime(const FrameTime& time);
    static std::string FormatPlatform(std::string_view platform);
    static std::string FormatText(const TypedText& text);
    // The header, the platform, and every frame time, event and text in frame order, one per line.
    std::string ToText() const;
    // False, with the error logged, when the file cannot be written.
    bool Save(const std::string& path) const;
};

}  // namespace engine
