#pragma once
// Font: one typeface, shaped with HarfBuzz and rasterised with FreeType. The game's UI uses
// Font::Default(), DejaVu Sans (Latin, Cyrillic, Turkish): "Fonts/DejaVuSans.ttf" under the assets
// root when present, else the system's fonts-dejavu-core copy.
//
// Shaping is linear in the size (no hinting), so a text lays out the same at every screen scale;
// sizes are in canvas units ("pixels" of the reference resolution). A font file that cannot be read
// or parsed is logged once, naming the file, and the font falls back to built-in metrics whose glyphs
// all draw as boxes: the game goes on with visible placeholders. A character the font lacks shapes
// to glyph 0, which draws as the font's own missing-glyph box.
// Main thread only; fonts live until ResetCache() (the engine's shutdown) or the program's end.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct ShapedGlyph {
    std::uint32_t GlyphIndex = 0;  // 0: missing glyph (or the fallback's box)
    std::uint32_t Cluster = 0;     // index of the first code point this glyph draws
    float Advance = 0.0f;          // at the requested size
    float OffsetX = 0.0f;
    float OffsetY = 0.0f;
};

// A rasterised glyph: an 8-bit coverage bitmap, rows top first, and where it sits relative to the pen
// position on the baseline (in pixels, y up).
struct GlyphBitmap {
    int Width = 0;
    int Height = 0;
    int Left = 0;  // pen x to the bitmap's left edge
    int Top = 0;   // baseline to the bitmap's top edge
    std::vector<std::uint8_t> Coverage;
};

class Font {
public:
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // Loads a font file (TrueType/OpenType). Never null: a bad file gives a fallback font (logged).
    static std::shared_ptr<Font> Load(const std::string& path);
    // DejaVu Sans, loaded once.
    static std::shared_ptr<Font> Default();
    static void ResetCache();

    // True when a real face was loaded (false: fallback metrics and boxes).
    bool IsLoaded() const;
    const std::string& Path() const { return _path; }

    // One line of text (no line breaks) shaped at `size`.
    std::vector<ShapedGlyph> Shape(std::u32string_view text, float size) const;
    float Ascender(float size) const;
    float Descender(float size) const;  // negative: below the baseline
    float LineHeight(float size) const;
    // Rasterises a glyph at a whole pixel size; the fallback draws a hollow box.
    GlyphBitmap Rasterize(std::uint32_t glyphIndex, int pixelSize) const;

private:
    Font() = default;
    struct Face;
    std::unique_ptr<Face> _face;
    std::string _path;
};

}  // namespace engine
