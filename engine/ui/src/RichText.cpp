/*
 * Splits text with colour tags into runs of a single colour, and can also build or remove such
 * tags. Parse walks the text once, holding a stack of colours with the base colour at the bottom
 * and a buffer of characters not yet put in a run. StripTags runs the same parse and drops the
 * colours, so both agree on what counts as a tag.
 */
#include "engine/ui/RichText.h"

#include <optional>

#include "engine/core/HexColor.h"

namespace engine {

namespace {

constexpr std::string_view kOpen = "<color=#";
constexpr std::string_view kClose = "</color>";

// A colour tag starting at `at`: its colour and length, or nothing when it is not a well-formed tag.
std::optional<std::pair<Color, std::size_t>> OpenTag(std::string_view text, std::size_t at) {
    if (text.compare(at, kOpen.size(), kOpen) != 0) {
        return std::nullopt;
    }
    const std::size_t digits = at + kOpen.size();
    const std::size_t end = text.find('>', digits);
    if (end == std::string_view::npos) {
        return std::nullopt;
    }
    Color color;
    if (!TryParseHexColor(text.substr(digits, end - digits), color)) {
        return std::nullopt;
    }
    // The length runs from the '<' through the '>': for "<color=#FF0000>" at 0, digits is 8, end
    // is 14 and the length is 15.
    return std::make_pair(color, end + 1 - at);
}

}  // namespace

std::vector<TextRun> RichText::Parse(std::string_view text, Color baseColor) {
    std::vector<TextRun> runs;
    std::vector<Color> stack{baseColor};
    std::string pending;
    // Has to run before the stack changes, because the buffered text takes the colour that is on
    // top now.
    auto flush = [&] {
        if (pending.empty()) {
            return;
        }
        if (!runs.empty() && runs.back().RunColor == stack.back()) {
            runs.back().Text += pending;
        } else {
            runs.push_back({pending, stack.back()});
        }
        pending.clear();
    };
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] == '<') {
            if (auto tag = OpenTag(text, i)) {
                flush();
                Color color = tag->first;
                // Fades with the base colour only; the alpha of an enclosing tag is not multiplied
                // in.
                color.a *= baseColor.a;
                stack.push_back(color);
                i += tag->second;
                continue;
            }
            // With only the base colour left, a closing tag is kept as ordinary text, so the stack
            // never runs empty.
            if (stack.size() > 1 && text.compare(i, kClose.size(), kClose) == 0) {
                flush();
                stack.pop_back();
                i += kClose.size();
                continue;
            }
        }
        pending.push_back(text[i]);
        ++i;
    }
    flush();
    return runs;
}

std::string RichText::StripTags(std::string_view text) {
    std::string plain;
    for (const TextRun& run : Parse(text, Color::White())) {
        plain += run.Text;
    }
    return plain;
}

std::string RichText::Colorize(std::string_view text, Color color) {
    return "<color=#" + color.ToHex() + ">" + std::string(text) + "</color>";
}

}  // namespace engine
