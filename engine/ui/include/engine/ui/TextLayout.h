#pragma once
// TextLayout: places the glyphs of a text in a rectangle: line breaks at '\n', word wrapping at
// spaces (a word wider than the line is broken between glyphs), the nine alignments, line spacing.
// Coordinates are in the rectangle's own units with the origin at its top-left corner and y up, so
// every line's baseline has a negative y. Laying a text out is pure: the same input gives the same
// glyphs. Text caches its layout and lays out again only when something it depends on changes.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/ui/RichText.h"

namespace engine {

class Font;

enum class TextAnchor {
    UpperLeft = 0,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

struct TextLayoutSettings {
    float Size = 32.0f;
    float Width = 0.0f;   // the rectangle
    float Height = 0.0f;
    TextAnchor Alignment = TextAnchor::UpperLeft;
    bool Wrap = true;
    float LineSpacing = 1.0f;
};

struct LaidGlyph {
    std::uint32_t GlyphIndex = 0;
    Vector2 Pen;          // baseline position
    Color GlyphColor;
    std::uint32_t Index;  // code point index in the plain text
};

struct TextLayoutResult {
    std::vector<LaidGlyph> Glyphs;
    // Caret position (baseline x, line top y) before each code point and after the last one.
    std::vector<Vector2> Carets;
    int LineCount = 0;
    float LineHeight = 0.0f;
    float PreferredWidth = 0.0f;   // widest line
    float PreferredHeight = 0.0f;  // all lines
    std::u32string Plain;          // the text without tags, as code points
};

class TextLayout {
public:
    static TextLayoutResult Build(const std::vector<TextRun>& runs, const Font& font,
                                  const TextLayoutSettings& settings);
};

}  // namespace engine
