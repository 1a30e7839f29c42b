#pragma once
// RichText: splits text with <color=#RRGGBB> ... </color> tags into runs of one colour each.
//
// Tags nest (a closing tag returns to the colour outside it); a colour left open runs to the end.
// Anything that is not exactly such a tag (a bad hex value, a missing '>', an unknown tag, a
// closing tag with nothing open) stays in the text as literal characters. Hex digits may be upper or
// lower case; "#RRGGBBAA" also sets the alpha. Runs keep the text's UTF-8 as given.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"

namespace engine {

struct TextRun {
    std::string Text;
    Color RunColor;
    bool operator==(const TextRun&) const = default;
};

class RichText {
public:
    // Adjacent pieces of the same colour are merged; empty runs are dropped.
    static std::vector<TextRun> Parse(std::string_view text, Color baseColor);
    // The text without its tags.
    static std::string StripTags(std::string_view text);
    // "<color=#RRGGBB>text</color>".
    static std::string Colorize(std::string_view text, Color color);
};

}  // namespace engine
