/*
 * Keeps rasterized glyphs and a small white block in one RGBA pixel buffer behind a single shared
 * instance. Glyph looks in its cache first; on a miss it rasterizes, asks Place for room, copies
 * the coverage into the alpha channel and stores the UVs. When no room is left, Clear empties the
 * whole atlas, so UVs and references handed out earlier no longer hold.
 */
#include "engine/ui/GlyphAtlas.h"

#include "engine/ui/Font.h"

namespace engine {

namespace {
constexpr int kWhiteBlock = 4;
constexpr int kPadding = 1;
}  // namespace

GlyphAtlas& GlyphAtlas::Instance() {
    static GlyphAtlas atlas;
    return atlas;
}

GlyphAtlas::GlyphAtlas() {
    Clear();
}

void GlyphAtlas::Clear() {
    _pixels.assign(static_cast<std::size_t>(Size) * Size * 4, 0);
    for (int y = 0; y < kWhiteBlock; ++y) {
        for (int x = 0; x < kWhiteBlock; ++x) {
            std::uint8_t* p = &_pixels[(static_cast<std::size_t>(y) * Size + x) * 4];
            p[0] = p[1] = p[2] = p[3] = 255;
        }
    }
    _glyphs.clear();
    _shelfX = kWhiteBlock + kPadding;
    _shelfY = 0;
    _shelfHeight = kWhiteBlock;
    // A glyph added later raises _version as well; _generation marks the stronger change, after
    // which UVs taken before are stale.
    ++_version;
    ++_generation;
}

Rect GlyphAtlas::WhiteUv() const {
    // The centre of the white block with zero extent, so every corner of a quad samples the same
    // opaque spot.
    const float c = (kWhiteBlock * 0.5f) / Size;
    return {c, c, 0.0f, 0.0f};
}

// Fills shelves from left to right. After Clear a 10x12 glyph lands at (5, 0), the next one starts
// at x = 16, and the shelf below starts at y = 13, under the tallest glyph plus padding.
bool GlyphAtlas::Place(int width, int height, int& x, int& y) {
    if (width + kPadding > Size || height + kPadding > Size) {
        return false;
    }
    if (_shelfX + width + kPadding > Size) {
        _shelfY += _shelfHeight + kPadding;
        _shelfX = 0;
        _shelfHeight = 0;
    }
    if (_shelfY + height + kPadding > Size) {
        return false;
    }
    x = _shelfX;
    y = _shelfY;
    _shelfX += width + kPadding;
    _shelfHeight = std::max(_shelfHeight, height);
    return true;
}

const AtlasGlyph& GlyphAtlas::Glyph(const Font& font, std::uint32_t glyphIndex, int pixelSize) {
    const auto key = std::make_tuple(&font, glyphIndex, pixelSize);
    if (auto found = _glyphs.find(key); found != _glyphs.end()) {
        return found->second;
    }
    const GlyphBitmap bitmap = font.Rasterize(glyphIndex, pixelSize);
    int x = 0;
    int y = 0;
    if (!Place(bitmap.Width, bitmap.Height, x, y)) {
        Clear();
        if (!Place(bitmap.Width, bitmap.Height, x, y)) {
            x = y = 0;  // larger than the whole atlas: draw it as a white block
        }
    }
    for (int row = 0; row < bitmap.Height && y + row < Size; ++row) {
        for (int col = 0; col < bitmap.Width && x + col < Size; ++col) {
            std::uint8_t* p = &_pixels[(static_cast<std::size_t>(y + row) * Size + (x + col)) * 4];
            p[0] = p[1] = p[2] = 255;
            p[3] = bitmap.Coverage[static_cast<std::size_t>(row) * bitmap.Width + col];
        }
    }
    ++_version;
    AtlasGlyph glyph;
    glyph.Uv = {static_cast<float>(x) / Size, static_cast<float>(y) / Size, static_cast<float>(bitmap.Width) / Size,
                static_cast<float>(bitmap.Height) / Size};
    glyph.Width = static_cast<float>(bitmap.Width);
    glyph.Height = static_cast<float>(bitmap.Height);
    glyph.Left = static_cast<float>(bitmap.Left);
    glyph.Top = static_cast<float>(bitmap.Top);
    return _glyphs.emplace(key, glyph).first->second;
}

}  // namespace engine
