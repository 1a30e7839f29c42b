/*
 * Turns coloured runs into positioned glyphs, caret positions and preferred sizes. The runs are
 * joined into one string with a colour for each code point, and each paragraph is shaped whole and
 * then broken into lines. Only when all lines are known can the text height, and from it the
 * vertical offset, be worked out; a last pass then places glyphs and carets. Every index refers to
 * a code point in the joined text, and y is 0 at the top of the box and falls downwards.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>

#include "engine/ui/Font.h"
#include "engine/ui/Utf8.h"

namespace engine {

namespace {

struct Item {  // one shaped glyph on its way into a line
    std::uint32_t GlyphIndex;
    std::uint32_t Index;  // code point index in the whole text
    float Advance;
    float OffsetX;
    float OffsetY;
};

struct Line {
    std::vector<Item> Items;
    std::uint32_t FirstIndex = 0;  // code point index where the line starts
    std::uint32_t EndIndex = 0;    // one past its last code point (breaks excluded)
    float Width = 0.0f;            // without trailing spaces
};

float WidthWithoutTrailingSpaces(const std::vector<Item>& items, const std::u32string& plain) {
    float width = 0.0f;
    float pending = 0.0f;
    for (const Item& item : items) {
        // Spaces are held back until another glyph follows, so inner spaces count and trailing
        // ones do not. With advances of 10, "a b" is 30 wide and "ab  " is 20.
        if (plain[item.Index] == U' ') {
            pending += item.Advance;
        } else {
            width += pending + item.Advance;
            pending = 0.0f;
        }
    }
    return width;
}

}  // namespace

TextLayoutResult TextLayout::Build(const std::vector<TextRun>& runs, const Font& font,
                                   const TextLayoutSettings& s) {
    TextLayoutResult result;
    std::vector<Color> colors;
    for (const TextRun& run : runs) {
        const std::u32string piece = utf8::Decode(run.Text);
        result.Plain += piece;
        // Keeps colors as long as Plain, so the same index works for both.
        colors.insert(colors.end(), piece.size(), run.RunColor);
    }
    const std::u32string& plain = result.Plain;
    result.LineHeight = font.LineHeight(s.Size) * s.LineSpacing;

    // Shape each paragraph whole (kerning across colour changes kept), then break it into lines.
    std::vector<Line> lines;
    std::uint32_t start = 0;
    // The "<=" gives empty text one empty line, and text ending in a line break an empty last
    // line, so the caret has a place there.
    while (start <= plain.size()) {
        std::size_t end = plain.find(U'\n', start);
        if (end == std::u32string::npos) {
            end = plain.size();
        }
        const std::u32string_view paragraph(plain.data() + start, end - start);
        std::vector<Item> items;
        for (const ShapedGlyph& g : font.Shape(paragraph, s.Size)) {
            // Cluster counts from the start of the paragraph; adding start makes it an index into
            // the whole text.
            items.push_back({g.GlyphIndex, start + g.Cluster, g.Advance, g.OffsetX, g.OffsetY});
        }
        Line line;
        line.FirstIndex = start;
        float width = 0.0f;
        std::size_t lastSpace = std::string::npos;  // index into line.Items after which to break
        for (const Item& item : items) {
            const bool isSpace = plain[item.Index] == U' ';
            // A space never starts a new line and may run past the edge. A line always keeps at
            // least one glyph, so a box narrower than a glyph still makes progress.
            if (s.Wrap && s.Width > 0.0f && !isSpace && width + item.Advance > s.Width && !line.Items.empty()) {
                Line next;
                // Breaks after the last space and carries the rest of the word down, or splits the
                // word here if the line has no space. With advances of 10 and a width of 50, "aaa
                // bbb" breaks at the second b: "aaa " stays and the first b moves down.
                if (lastSpace != std::string::npos) {
                    next.Items.assign(line.Items.begin() + static_cast<std::ptrdiff_t>(lastSpace) + 1, line.Items.end());
                    line.Items.resize(lastSpace + 1);
                }
                next.FirstIndex = next.Items.empty() ? item.Index : next.Items.front().Index;
                line.EndIndex = next.FirstIndex;
                lines.push_back(std::move(line));
                line = std::move(next);
                width = 0.0f;
                for (const Item& carried : line.Items) {
                    width += carried.Advance;
                }
                // The carried glyphs all came after the last space, so the new line has none yet.
                lastSpace = std::string::npos;
            }
            line.Items.push_back(item);
            width += item.Advance;
            if (isSpace) {
                lastSpace = line.Items.size() - 1;
            }
        }
        line.EndIndex = static_cast<std::uint32_t>(end);
        lines.push_back(std::move(line));
        // Skips the line break; at the end of the text this goes past plain.size() and ends the
        // loop.
        start = static_cast<std::uint32_t>(end) + 1;
    }

    for (Line& line : lines) {
        line.Width = WidthWithoutTrailingSpaces(line.Items, plain);
        result.PreferredWidth = std::max(result.PreferredWidth, line.Width);
    }
    result.LineCount = static_cast<int>(lines.size());
    const float ascender = font.Ascender(s.Size);
    // Spacing applies between lines, not below the last: with a font line height of 20, spacing
    // 1.5 and three lines, 2 * 30 + 20 = 80.
    result.PreferredHeight = result.LineHeight * static_cast<float>(lines.size() - 1) + font.LineHeight(s.Size);

    // The alignment is read as a cell in a grid of three columns, row by row: 5 gives column 2,
    // right, and row 1, middle.
    const int column = static_cast<int>(s.Alignment) % 3;
    const int row = static_cast<int>(s.Alignment) / 3;
    float top = 0.0f;  // y of the first line's top
    if (row == 1) {
        // A text 80 high in a box of 100 starts at -10. If the text is taller than the box, top is
        // positive and it sticks out equally at both ends.
        top = -(s.Height - result.PreferredHeight) * 0.5f;
    } else if (row == 2) {
        top = -(s.Height - result.PreferredHeight);
    }

    result.Carets.assign(plain.size() + 1, Vector2{});
    for (std::size_t n = 0; n < lines.size(); ++n) {
        const Line& line = lines[n];
        float x = 0.0f;
        if (column == 1) {
            x = (s.Width - line.Width) * 0.5f;
        } else if (column == 2) {
            x = s.Width - line.Width;
        }
        const float lineTop = top - result.LineHeight * static_cast<float>(n);
        const float baseline = lineTop - ascender;
        // Gives every position in the line a caret first, so a line without glyphs has one too. At
        // a wrap, the end of one line and the start of the next share an index; the later line
        // overwrites it, so the caret shows at the start of the lower line.
        for (std::uint32_t i = line.FirstIndex; i <= line.EndIndex && i < result.Carets.size(); ++i) {
            result.Carets[i] = {x, lineTop};
        }
        for (const Item& item : line.Items) {
            result.Carets[item.Index] = {x, lineTop};
            result.Glyphs.push_back({item.GlyphIndex, {x + item.OffsetX, baseline + item.OffsetY}, colors[item.Index],
                                     item.Index});
            x += item.Advance;
            if (item.Index + 1 <= line.EndIndex) {
                result.Carets[item.Index + 1] = {x, lineTop};
            }
        }
    }
    return result;
}

}  // namespace engine
