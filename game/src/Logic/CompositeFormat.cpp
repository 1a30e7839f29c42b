/*
 * Scans a template once from left to right, copying literals and replacing each item with a padded
 * number. TryFormat does the parsing and stops at the first fault, with MinimumDigits reading the
 * format part and Padded building the digits. Format wraps it and falls back to the raw template,
 * remembering which templates it has already logged.
 */
#include "Logic/CompositeFormat.h"

#include <charconv>
#include <set>

#include "engine/core/Debug.h"

namespace game {
namespace {

// Bounds both the alignment and the length of a zeros-and-hashes format, so a template cannot ask
// for huge padding.
constexpr int kMaxWidth = 256;

// False for empty text, which is how "{}" and "{0,}" come to be refused.
bool AllDigits(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// The minimum digit count a format asks for, or nullopt for an unknown format.
std::optional<int> MinimumDigits(std::string_view format) {
    if (format.empty()) {
        return 1;
    }
    if (format[0] == 'D' || format[0] == 'd') {
        const std::string_view digits = format.substr(1);
        if (digits.empty()) {
            return 1;
        }
        // The length check keeps std::stoi in range, so it cannot throw: "D999" passes and "D1000"
        // is refused.
        if (!AllDigits(digits) || digits.size() > 3) {
            return std::nullopt;
        }
        // "D0" still asks for one digit.
        return std::max(1, std::stoi(std::string(digits)));
    }
    if (format.find_first_not_of("0#") != std::string_view::npos || format.size() > kMaxWidth) {
        return std::nullopt;
    }
    // A hash is accepted but adds no digit: "#00" asks for two, and "##" has no zeros and is
    // raised to one.
    int zeros = 0;
    for (char c : format) {
        zeros += c == '0' ? 1 : 0;
    }
    return std::max(1, zeros);
}

// The sign is added after the zeros and is not counted in digits: -5 with two digits becomes "05",
// then "-05".
std::string Padded(std::int64_t value, int digits) {
    // The magnitude as unsigned, so the most negative value has one too.
    const std::uint64_t magnitude = value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    std::string text = std::to_string(magnitude);
    if (static_cast<int>(text.size()) < digits) {
        text.insert(0, static_cast<std::size_t>(digits) - text.size(), '0');
    }
    return value < 0 ? "-" + text : text;
}

}  // namespace

std::optional<std::string> CompositeFormat::TryFormat(std::string_view format, std::span<const std::int64_t> values,
                                                      std::string& error) {
    std::string out;
    std::size_t i = 0;
    while (i < format.size()) {
        const char c = format[i];
        // An item's own closing brace is consumed with the item, so a brace met here is either
        // doubled or stray.
        if (c == '}') {
            if (i + 1 < format.size() && format[i + 1] == '}') {
                out += '}';
                i += 2;
                continue;
            }
            error = "a '}' at " + std::to_string(i) + " closes nothing (write \"}}\" for a brace)";
            return std::nullopt;
        }
        if (c != '{') {
            out += c;
            ++i;
            continue;
        }
        // Tested before looking for an item, so "{{0}}" comes out as the literal "{0}".
        if (i + 1 < format.size() && format[i + 1] == '{') {
            out += '{';
            i += 2;
            continue;
        }
        const std::size_t close = format.find('}', i);
        if (close == std::string_view::npos) {
            error = "the '{' at " + std::to_string(i) + " is never closed";
            return std::nullopt;
        }
        std::string_view item = format.substr(i + 1, close - i - 1);
        std::string_view spec;
        // The format is split off before the alignment, so a comma after the colon belongs to the
        // format: "{0:0,0}" yields the format "0,0", which MinimumDigits refuses.
        if (const std::size_t colon = item.find(':'); colon != std::string_view::npos) {
            spec = item.substr(colon + 1);
            item = item.substr(0, colon);
        }
        int width = 0;
        if (const std::size_t comma = item.find(','); comma != std::string_view::npos) {
            std::string_view alignment = item.substr(comma + 1);
            item = item.substr(0, comma);
            const bool left = !alignment.empty() && alignment[0] == '-';
            if (left) {
                alignment.remove_prefix(1);
            }
            // The tests run in this order because std::stoi may only see one to three digits.
            if (!AllDigits(alignment) || alignment.size() > 3 || std::stoi(std::string(alignment)) > kMaxWidth) {
                error = "the alignment of item {" + std::string(item) + "} is not a width up to 256";
                return std::nullopt;
            }
            // The sign of width carries the side: "{0,-5}" gives -5, and 42 becomes "42" followed
            // by three spaces.
            width = std::stoi(std::string(alignment)) * (left ? -1 : 1);
        }
        if (!AllDigits(item) || item.size() > 3) {
            error = "\"{" + std::string(format.substr(i + 1, close - i - 1)) + "}\" does not start with an index";
            return std::nullopt;
        }
        const std::size_t index = static_cast<std::size_t>(std::stoi(std::string(item)));
        if (index >= values.size()) {
            error = "item {" + std::to_string(index) + "} has no value (" + std::to_string(values.size()) + " given)";
            return std::nullopt;
        }
        const std::optional<int> digits = MinimumDigits(spec);
        if (!digits) {
            error = "\"" + std::string(spec) + "\" is not a number format (D2, 00)";
            return std::nullopt;
        }
        std::string text = Padded(values[index], *digits);
        // Width is measured on the finished number, sign and zeros included: "{0,6:00}" with 7
        // gives "07" after four spaces. Longer text is never cut.
        const std::size_t pad = static_cast<std::size_t>(width < 0 ? -width : width);
        if (text.size() < pad) {
            const std::string spaces(pad - text.size(), ' ');
            text = width < 0 ? text + spaces : spaces + text;
        }
        out += text;
        i = close + 1;
    }
    return out;
}

std::string CompositeFormat::Format(std::string_view format, std::span<const std::int64_t> args) {
    std::string error;
    if (std::optional<std::string> text = TryFormat(format, args, error)) {
        return *text;
    }
    // The transparent comparison lets find take the string_view directly, so a repeated bad
    // template needs no string for the lookup.
    static std::set<std::string, std::less<>> logged;
    if (logged.find(format) == logged.end()) {
        logged.emplace(format);
        engine::Debug::LogError("display template \"" + std::string(format) + "\" is malformed: " + error +
                                "; it is shown as it is");
    }
    return std::string(format);
}

}  // namespace game
