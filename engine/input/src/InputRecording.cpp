/*
 * Reads and writes recordings of input as text, one item per line under a header that names the
 * format version. Parse takes the text line by line, sorts each line into platform, frame time,
 * typed text or device event, and gives up on the whole recording at the first bad line. The
 * formatters produce the lines that Parse reads, and ToText merges the separate lists back into
 * frame order. Events, times and texts share one rule: frames never go backwards in the file,
 * which the time lookup and the merge depend on.
 */
#include "engine/input/InputRecording.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <iterator>
#include <sstream>

#include "ControlTable.h"
#include "engine/core/Debug.h"
#include "engine/core/HexDigit.h"

namespace engine {
namespace {

// Runs of spaces and tabs count as one separator, and those at either end yield no empty fields.
// The views point into the line, so they are valid only as long as its text.
std::vector<std::string_view> SplitFields(std::string_view line) {
    std::vector<std::string_view> fields;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) {
            ++i;
        }
        const std::size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t') {
            ++i;
        }
        if (i > start) {
            fields.push_back(line.substr(start, i - start));
        }
    }
    return fields;
}

// The whole field must be used up, so "12x" fails although 12 can be read from it. A minus sign
// fails for unsigned types, and the locale has no influence.
template <class T>
bool ParseNumber(std::string_view text, T& value) {
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc{} && end == text.data() + text.size();
}

void AppendNumber(std::string& out, float value) {
    char buffer[32];
    // Without a given precision this writes the shortest digits that read back as the same float,
    // so a replay gets the exact value: 0.1f becomes "0.1".
    auto [end, error] = std::to_chars(buffer, buffer + sizeof(buffer), value);
    out.append(buffer, error == std::errc{} ? end : buffer);
}

// Spaces would split the field and '%' starts an escape, so both must be escaped, as must control
// characters and all bytes outside ASCII.
bool IsPlainTextByte(unsigned char byte) {
    return byte >= '!' && byte <= '~' && byte != '%';
}

// Reads the typed field of a text line into `utf8`; an empty string back means it is good.
std::string DecodeText(std::string_view field, std::string& utf8) {
    utf8.clear();
    for (std::size_t i = 0; i < field.size(); ++i) {
        if (field[i] != '%') {
            utf8 += field[i];
            continue;
        }
        // Both digits must lie inside the field: for "%4" at i = 0, 2 < 2 is false, so the field
        // is refused without reading past its end.
        const bool complete = i + 2 < field.size();
        const int high = complete ? HexDigit(field[i + 1]) : -1;
        const int low = complete ? HexDigit(field[i + 2]) : -1;
        if (high < 0 || low < 0) {
            return "'%' at " + std::to_string(i + 1) + " of the text is not followed by two hex digits";
        }
        // For "%20" this gives 2 * 16 + 0 = 32, a space. The loop then skips the two digits.
        utf8 += static_cast<char>(high * 16 + low);
        i += 2;
    }
    // Checked after decoding, so the limit counts real bytes and not the three characters of each
    // escape.
    if (utf8.size() > InputRecording::MaxTextBytes) {
        return "the text is longer than " + std::to_string(InputRecording::MaxTextBytes) + " bytes";
    }
    return {};
}

std::string ComesAfter(std::uint64_t frame, std::uint64_t lastFrame) {
    return "frame " + std::to_string(frame) + " comes after frame " + std::to_string(lastFrame);
}

// Reads the frame of a time or text line, which may not go back before `lastFrame`; an empty string
// back means it is good.
std::string ParseLineFrame(std::string_view field, std::uint64_t lastFrame, std::uint64_t& frame) {
    if (!ParseNumber(field, frame) || frame > InputRecording::MaxFrame) {
        return "frame '" + std::string(field) + "' is not a whole number from 0 to " +
               std::to_string(InputRecording::MaxFrame);
    }
    // An equal frame is allowed, since one frame can have several lines.
    return frame < lastFrame ? ComesAfter(frame, lastFrame) : std::string{};
}

// Reads one event line; an empty string back means it is good, else the reason it is not.
std::string ParseEvent(std::string_view line, InputEvent& event) {
    const std::vector<std::string_view> fields = SplitFields(line);
    if (fields.size() < 3) {
        return "expected '<frame> <device> <control> <value...>'";
    }
    if (!ParseNumber(fields[0], event.Frame)) {
        return "frame '" + std::string(fields[0]) + "' is not a whole number of zero or more";
    }
    if (event.Frame > InputRecording::MaxFrame) {
        return "frame " + std::string(fields[0]) + " is later than any recording reaches (" +
               std::to_string(InputRecording::MaxFrame) + ")";
    }
    const std::optional<InputDeviceKind> device = ParseRecordingName(fields[1]);
    if (!device) {
        return "unknown device '" + std::string(fields[1]) + "' (expected keyboard, mouse, gamepad or touch)";
    }
    event.Device = *device;
    std::size_t valueStart = 3;
    int valueCount = 0;
    // Touch lines have no entry looked up in the control table. Position serves as their kind,
    // which keeps them out of the 0..1 and -1..1 checks below.
    detail::ControlKind kind = detail::ControlKind::Position;
    if (*device == InputDeviceKind::Touchscreen) {
        if (fields.size() < 4) {
            return "expected '<frame> touch <finger> <down|move|up|cancel> <x> <y>'";
        }
        if (!ParseNumber(fields[2], event.Finger)) {
            return "finger '" + std::string(fields[2]) + "' is not a whole number";
        }
        event.Control = std::string(fields[3]);
        if (event.Control != "down" && event.Control != "move" && event.Control != "up" &&
            event.Control != "cancel") {
            return "unknown touch event '" + event.Control + "' (expected down, move, up or cancel)";
        }
        valueStart = 4;
        valueCount = 2;
    } else {
        event.Control = std::string(fields[2]);
        const int control = detail::FindControl(*device, event.Control);
        if (control < 0) {
            return "the " + std::string(fields[1]) + " has no control '" + event.Control + "'";
        }
        kind = detail::ControlsOf(*device)[static_cast<std::size_t>(control)].Kind;
        valueCount = detail::ValueCount(kind);
        // A control without values of its own gets its state from others, so an event for it would
        // have nothing to set.
        if (valueCount == 0) {
            return "control '" + event.Control + "' is derived from other controls and cannot be recorded";
        }
    }
    // The count must match exactly, so surplus fields are refused too. The subtraction in the
    // message cannot wrap, because earlier checks ensure at least valueStart fields.
    if (fields.size() != valueStart + static_cast<std::size_t>(valueCount)) {
        return "control '" + event.Control + "' takes " + std::to_string(valueCount) + " value" +
               (valueCount == 1 ? "" : "s") + ", found " + std::to_string(fields.size() - valueStart);
    }
    // Room for two numbers, so no control kind may have a value count above 2. A single value
    // leaves y at 0.
    float values[2] = {0, 0};
    for (int i = 0; i < valueCount; ++i) {
        const std::string_view text = fields[valueStart + static_cast<std::size_t>(i)];
        // The number parser accepts "inf" and "nan", so finiteness needs its own test.
        if (!ParseNumber(text, values[i]) || !std::isfinite(values[i])) {
            return "value '" + std::string(text) + "' is not a finite number";
        }
    }
    event.Value = {values[0], values[1]};
    const bool isUnit = kind == detail::ControlKind::Button || kind == detail::ControlKind::Axis;
    if (isUnit && (values[0] < 0 || values[0] > 1)) {
        return "value of '" + event.Control + "' must lie in 0..1";
    }
    // Each axis is checked alone, so a corner such as (1, 1) passes although its length is above
    // 1.
    if (kind == detail::ControlKind::Stick && (std::fabs(values[0]) > 1 || std::fabs(values[1]) > 1)) {
        return "stick axes of '" + event.Control + "' must lie in -1..1";
    }
    return {};
}

}  // namespace

std::optional<InputRecording> InputRecording::Parse(std::string_view text, std::string_view sourceName,
                                                    std::string* error) {
    // Every refusal goes through here, so the log and the caller's optional error string get the
    // same "source:line: reason" text.
    auto refuse = [&](std::size_t lineNumber, const std::string& reason) -> std::optional<InputRecording> {
        const std::string message =
            std::string(sourceName) + ":" + std::to_string(lineNumber) + ": " + reason;
        Debug::LogError(message);
        if (error != nullptr) {
            *error = message;
        }
        return std::nullopt;
    };
    InputRecording recording;
    std::size_t lineNumber = 0;
    bool sawHeader = false;
    bool version2 = false;  // or later: platform and time lines
    bool version3 = false;  // text lines
    bool sawContent = false;
    std::uint64_t lastFrame = 0;
    while (!text.empty()) {
        const std::size_t newline = text.find('\n');
        std::string_view line = text.substr(0, newline);
        // Without a newline the rest is the last line, and emptying text ends the loop. A closing
        // newline therefore adds no extra line.
        text = newline == std::string_view::npos ? std::string_view{} : text.substr(newline + 1);
        ++lineNumber;
        // Accepts files with Windows line ends; otherwise the '\r' would stick to the last field
        // and spoil the exact header comparison.
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        if (!sawHeader) {
            if (line != Header && line != HeaderVersion2 && line != HeaderVersion1) {
                return refuse(lineNumber, "the first line must be '" + std::string(Header) + "'");
            }
            // The flags build on each other, so the newest header also turns on what version 2
            // brought. In an older file the newer keywords get no special treatment and "5 time
            // 0.02" fails as an event with an unknown device.
            version3 = line == Header;
            version2 = version3 || line == HeaderVersion2;
            sawHeader = true;
            continue;
        }
        const std::vector<std::string_view> fields = SplitFields(line);
        // A '#' starts a comment only as the first character that is not blank; later in a line it
        // is ordinary data, as in typed text.
        if (fields.empty() || line.find_first_not_of(" \t") == line.find('#')) {
            continue;  // blank or comment
        }
        if (version2 && fields[0] == "platform") {
            // Blank lines and comments may come first, as they are skipped before sawContent is
            // set.
            if (sawContent || !recording.Platform.empty()) {
                return refuse(lineNumber, "the platform line comes once, before every other line");
            }
            if (fields.size() != 2) {
                return refuse(lineNumber, "expected 'platform <name>'");
            }
            recording.Platform = std::string(fields[1]);
            continue;
        }
        sawContent = true;
        if (version2 && fields.size() >= 2 && fields[1] == "time") {
            FrameTime time;
            if (fields.size() != 3) {
                return refuse(lineNumber, "expected '<frame> time <seconds>'");
            }
            if (std::string reason = ParseLineFrame(fields[0], lastFrame, time.Frame); !reason.empty()) {
                return refuse(lineNumber, reason);
            }
            if (!ParseNumber(fields[2], time.Seconds) || !std::isfinite(time.Seconds) || time.Seconds <= 0.0f ||
                time.Seconds > MaxFrameTime) {
                return refuse(lineNumber, "frame time '" + std::string(fields[2]) +
                                              "' is not a number of seconds above 0 and at most 1");
            }
            // One time per frame is allowed. With the ordering check this makes the frames in
            // FrameTimes strictly increasing, so FrameTimeAt has one answer for each frame.
            if (!recording.FrameTimes.empty() && time.Frame == recording.FrameTimes.back().Frame) {
                return refuse(lineNumber, ComesAfter(time.Frame, lastFrame));
            }
            lastFrame = time.Frame;
            recording.FrameTimes.push_back(time);
            continue;
        }
        if (version3 && fields.size() >= 2 && fields[1] == "text") {
            TypedText typed;
            if (fields.size() != 3) {
                return refuse(lineNumber, "expected '<frame> text <typed>' (spaces in the text written as %20)");
            }
            if (std::string reason = ParseLineFrame(fields[0], lastFrame, typed.Frame); !reason.empty()) {
                return refuse(lineNumber, reason);
            }
            if (std::string reason = DecodeText(fields[2], typed.Utf8); !reason.empty()) {
                return refuse(lineNumber, reason);
            }
            // lastFrame moves on only after the line has proved good, and the same variable serves
            // all three kinds of line. An event at frame 7 therefore also bars a text at frame 6.
            lastFrame = typed.Frame;
            recording.Texts.push_back(std::move(typed));
            continue;
        }
        InputEvent event;
        if (std::string reason = ParseEvent(line, event); !reason.empty()) {
            return refuse(lineNumber, reason);
        }
        if (event.Frame < lastFrame) {
            return refuse(lineNumber, ComesAfter(event.Frame, lastFrame));
        }
        lastFrame = event.Frame;
        recording.Events.push_back(std::move(event));
    }
    // Only text without a single line gets here, since any first line either is a header or is
    // refused in the loop.
    if (!sawHeader) {
        return refuse(1, "empty file; the first line must be '" + std::string(Header) + "'");
    }
    return recording;
}

std::optional<InputRecording> InputRecording::Load(const std::string& path, std::string* error) {
    // Read as binary, so Parse sees the line ends as they are and handles them itself. An empty
    // file gives an empty string, which Parse then refuses.
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        const std::string message = path + ": cannot open the input file";
        Debug::LogError(message);
        if (error != nullptr) {
            *error = message;
        }
        return std::nullopt;
    }
    std::ostringstream text;
    text << file.rdbuf();
    return Parse(text.str(), path, error);
}

std::string InputRecording::FormatLine(const InputEvent& event) {
    std::string line = std::to_string(event.Frame);
    line += ' ';
    line += RecordingName(event.Device);
    line += ' ';
    // Two numbers are the default, used for touches and for controls not in the table. As an
    // example, finger 3 moving to (100, 200) in frame 12 becomes "12 touch 3 move 100 200".
    int valueCount = 2;
    if (event.Device == InputDeviceKind::Touchscreen) {
        line += std::to_string(event.Finger);
        line += ' ';
    } else {
        const int control = detail::FindControl(event.Device, event.Control);
        if (control >= 0) {
            valueCount =
                detail::ValueCount(detail::ControlsOf(event.Device)[static_cast<std::size_t>(control)].Kind);
        }
    }
    line += event.Control;
    line += ' ';
    AppendNumber(line, event.Value.x);
    if (valueCount == 2) {
        line += ' ';
        AppendNumber(line, event.Value.y);
    }
    return line;
}

std::string InputRecording::FormatFrameTime(const FrameTime& time) {
    std::string line = std::to_string(time.Frame);
    line += " time ";
    AppendNumber(line, time.Seconds);
    return line;
}

std::string InputRecording::FormatPlatform(std::string_view platform) {
    return "platform " + std::string(platform);
}

std::string InputRecording::FormatText(const TypedText& text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string line = std::to_string(text.Frame);
    line += " text ";
    for (const char c : text.Utf8) {
        // The unsigned byte matters: a negative char shifted right would give a negative index
        // into kHex. The two bytes C3 A9 become "%C3%A9".
        const auto byte = static_cast<unsigned char>(c);
        if (IsPlainTextByte(byte)) {
            line += c;
        } else {
            line += '%';
            line += kHex[byte >> 4];
            line += kHex[byte & 0xF];
        }
    }
    return line;
}

// A time holds until the next one listed. With entries at frames 1 and 3, frame 2 finds the entry
// at 3 as the first later one and steps back to 1. Frames before the first entry have no time.
// FrameTimes must be sorted by frame.
std::optional<float> InputRecording::FrameTimeAt(std::uint64_t frame) const {
    auto after = std::upper_bound(FrameTimes.begin(), FrameTimes.end(), frame,
                                  [](std::uint64_t f, const FrameTime& time) { return f < time.Frame; });
    if (after == FrameTimes.begin()) {
        return std::nullopt;
    }
    return std::prev(after)->Seconds;
}

// The newest header is written whatever version was read, so loading and saving an old recording
// upgrades it. Comments are not kept.
std::string InputRecording::ToText() const {
    std::string text(Header);
    text += '\n';
    if (!Platform.empty()) {
        text += FormatPlatform(Platform);
        text += '\n';
    }
    // A frame's time comes before its events, and its text after them, as the recorder writes them.
    std::size_t nextTime = 0;
    // Both positions only move forward, so each entry is written once; the lists must already be
    // in frame order.
    std::size_t nextText = 0;
    auto timesUpTo = [&](std::uint64_t frame) {
        for (; nextTime < FrameTimes.size() && FrameTimes[nextTime].Frame <= frame; ++nextTime) {
            text += FormatFrameTime(FrameTimes[nextTime]);
            text += '\n';
        }
    };
    auto textsBefore = [&](std::uint64_t frame) {
        // The strict comparison holds back a text until the events of its own frame are out: an
        // event and a text at frame 5 are followed by one at frame 6, and that last event releases
        // the text. Times up to the text's frame go out first, so they cannot end up behind it.
        for (; nextText < Texts.size() && Texts[nextText].Frame < frame; ++nextText) {
            timesUpTo(Texts[nextText].Frame);
            text += FormatText(Texts[nextText]);
            text += '\n';
        }
    };
    for (const InputEvent& event : Events) {
        textsBefore(event.Frame);
        timesUpTo(event.Frame);
        text += FormatLine(event);
        text += '\n';
    }
    // Writes what is left after the last event. The added 1 is needed because textsBefore excludes
    // the frame it is given, so a text at MaxFrame would otherwise be dropped.
    textsBefore(MaxFrame + 1);
    timesUpTo(MaxFrame);
    return text;
}

bool InputRecording::Save(const std::string& path) const {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << ToText();
    // Flushing brings out buffered write errors before the test. A failed open also leaves the
    // stream in a failed state, so this one check covers both.
    file.flush();
    if (!file) {
        Debug::LogError(path + ": cannot write the input file");
        return false;
    }
    return true;
}

}  // namespace engine
