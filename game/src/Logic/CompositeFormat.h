#pragma once
// CompositeFormat: fills the game's display templates ("{0:00}:{1:00}", "{0:D2}:{1:D2}:{2:D3}",
// "{0}/{1}", "РЕКЛАМА ЧЕРЕЗ: {0}") with whole numbers.
//
// Syntax: literal text with items "{index[,alignment][:format]}". "{{" and "}}" stand for one brace.
// Formats: empty (decimal), "D" or "d" with an optional digit count ("D2": at least two digits), or
// zeros and hashes ("00": at least as many digits as zeros). A negative number keeps its sign in front
// of the padding ("-05"). An alignment pads with spaces to that width, on the left (positive) or the
// right (negative), at most 256.
//
// A template that breaks the syntax (an unclosed or stray brace, an index without a value, an unknown
// format) is returned as it is, literally, and logged as an error the first time that template text
// is met in the run. Never throws. Main thread only (the logged-once set is not locked).

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace game {

class CompositeFormat {
public:
    static std::string Format(std::string_view format, std::initializer_list<std::int64_t> args) {
        return Format(format, std::span<const std::int64_t>(args.begin(), args.size()));
    }
    static std::string Format(std::string_view format, std::span<const std::int64_t> args);

    // The filled template, or nullopt with `error` set when the template is malformed. Logs nothing.
    static std::optional<std::string> TryFormat(std::string_view format, std::span<const std::int64_t> args,
                                                std::string& error);
};

}  // namespace game
