#pragma once
// GlyphAtlas: the one RGBA texture the UI draws solid shapes and text from (texture id 0 of the UI
// draw list). Its top-left corner holds a block of white texels for untextured quads; glyphs are
// packed on shelves as white with their coverage in alpha, rasterised on first use at the pixel size
// they are drawn at. When the atlas fills up it is cleared and refilled (Generation() moves on), so a
// long session with many sizes never runs out. Version() moves on whenever pixels change, so the
// renderer knows when to upload. Main thread only.

#include <cstdint>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "engine/ui/Rect.h"

namespace engine {

class Font;

struct AtlasGlyph {
    Rect Uv;            // in 0..1 texture coordinates, v down from the top row
    float Width = 0;    // bitmap size in pixels
    float Height = 0;
    float Left = 0;     // offset from the pen position, pixels, y up
    float Top = 0;
};

class GlyphAtlas {
public:
    static constexpr int Size = 1024;

    static GlyphAtlas& Instance();

    // The white texel block's centre, for untextured quads.
    Rect WhiteUv() const;
    const AtlasGlyph& Glyph(const Font& font, std::uint32_t glyphIndex, int pixelSize);

    const std::vector<std::uint8_t>& Pixels() const { return _pixels; }  // RGBA, top row first
    std::uint64_t Version() const { return _version; }
    std::uint64_t Generation() const { return _generation; }
    std::size_t GlyphCount() const { return _glyphs.size(); }
    // Empties the atlas (tests; the engine's shutdown).
    void Clear();

private:
    GlyphAtlas();
    bool Place(int width, int height, int& x, int& y);

    std::vector<std::uint8_t> _pixels;
    std::map<std::tuple<const Font*, std::uint32_t, int>, AtlasGlyph> _glyphs;
    int _shelfX = 0;
    int _shelfY = 0;
    int _shelfHeight = 0;
    std::uint64_t _version = 1;
    std::uint64_t _generation = 1;
};

}  // namespace engine
