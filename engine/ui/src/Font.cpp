/*
 * Loads font files, shapes text into positioned glyphs with HarfBuzz and draws single glyphs to
 * coverage bitmaps with FreeType. Shape returns glyph indices, which Rasterize takes together with
 * a pixel size. Fonts are shared through a cache keyed by path. A font that fails to load is still
 * a usable object: without a face, the metrics come from fixed fractions of the size and glyphs
 * become hollow boxes.
 */
#include "engine/ui/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <map>

#include "engine/core/Assets.h"
#include "engine/core/Debug.h"

namespace engine {

namespace {

constexpr const char* kSystemDejaVu = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
// Built-in metrics of the fallback, as fractions of the size.
constexpr float kFallbackAdvance = 0.6f;
constexpr float kFallbackAscender = 0.76f;
// Negative because it lies below the baseline, so the fallback line height is 0.76 + 0.24, exactly
// the font size.
constexpr float kFallbackDescender = -0.24f;

FT_Library Library() {
    // The initialiser runs once, so a failed start is logged once and null is returned from then
    // on. The library is not shut down here, so faces released late in teardown can still be
    // closed.
    static FT_Library library = [] {
        FT_Library created = nullptr;
        if (FT_Init_FreeType(&created) != 0) {
            Debug::LogError("Font: FreeType could not start; text draws as boxes");
            return static_cast<FT_Library>(nullptr);
        }
        return created;
    }();
    return library;
}

std::map<std::string, std::shared_ptr<Font>>& Cache() {
    static std::map<std::string, std::shared_ptr<Font>> cache;
    return cache;
}

}  // namespace

// Owns the file bytes and the FreeType and HarfBuzz objects built on them. Neither library copies
// the bytes, so Data must stay unchanged for as long as the handles exist.
struct Font::Face {
    std::vector<unsigned char> Data;
    FT_Face Ft = nullptr;
    hb_blob_t* Blob = nullptr;
    hb_face_t* HbFace = nullptr;
    hb_font_t* HbFont = nullptr;
    float UnitsPerEm = 1.0f;
    float Ascender = 0.0f;
    float Descender = 0.0f;
    float Height = 0.0f;
    // Pixel size last set on Ft, 0 for none yet; mutable because the const Rasterize updates it.
    mutable int FtPixelSize = 0;

    // The handles are released in the destructor body, before the member Data is freed. HarfBuzz
    // objects go in reverse order of creation.
    ~Face() {
        if (HbFont != nullptr) {
            hb_font_destroy(HbFont);
        }
        if (HbFace != nullptr) {
            hb_face_destroy(HbFace);
        }
        if (Blob != nullptr) {
            hb_blob_destroy(Blob);
        }
        if (Ft != nullptr) {
            FT_Done_Face(Ft);
        }
    }
};

Font::~Font() = default;

// A cached path returns the same Font. Failures are cached too, so a bad file is read and reported
// once, until ResetCache.
std::shared_ptr<Font> Font::Load(const std::string& path) {
    if (auto found = Cache().find(path); found != Cache().end()) {
        return found->second;
    }
    std::shared_ptr<Font> font(new Font());
    font->_path = path;
    auto face = std::make_unique<Face>();
    std::ifstream in(path, std::ios::binary);
    if (in) {
        face->Data.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    std::string error;
    // The checks run in order of need: FreeType is touched only once there are bytes and a
    // library. A face with zero units per em is refused because every metric divides by that
    // value.
    if (face->Data.empty()) {
        error = "cannot read the file";
    } else if (Library() == nullptr) {
        error = "FreeType is not available";
    } else if (FT_New_Memory_Face(Library(), face->Data.data(), static_cast<FT_Long>(face->Data.size()), 0,
                                  &face->Ft) != 0 ||
               face->Ft->units_per_EM == 0) {
        face->Ft = nullptr;
        error = "not a font FreeType can read";
    }
    if (error.empty()) {
        face->Blob = hb_blob_create(reinterpret_cast<const char*>(face->Data.data()),
                                    static_cast<unsigned>(face->Data.size()), HB_MEMORY_MODE_READONLY, nullptr,
                                    nullptr);
        face->HbFace = hb_face_create(face->Blob, 0);
        face->HbFont = hb_font_create(face->HbFace);
        face->UnitsPerEm = static_cast<float>(face->Ft->units_per_EM);
        // With the scale equal to the units per em, HarfBuzz answers in font units, so one
        // hb_font_t serves every text size and Shape does the scaling.
        hb_font_set_scale(face->HbFont, face->Ft->units_per_EM, face->Ft->units_per_EM);
        face->Ascender = static_cast<float>(face->Ft->ascender);
        face->Descender = static_cast<float>(face->Ft->descender);
        face->Height = static_cast<float>(face->Ft->height);
        // Set only on success; a null _face is what the other methods test to choose the fallback.
        font->_face = std::move(face);
    } else {
        Debug::LogError("Font \"" + path + "\": " + error + "; its text draws as boxes");
    }
    Cache()[path] = font;
    return font;
}

std::shared_ptr<Font> Font::Default() {
    const std::string bundled = Assets::PathOf("Fonts/DejaVuSans.ttf");
    // Probing the file first avoids an error log, and a cached failure, when the bundled font is
    // absent.
    if (std::ifstream(bundled).good()) {
        return Load(bundled);
    }
    return Load(kSystemDejaVu);
}

void Font::ResetCache() {
    // Only the cache lets go: fonts held elsewhere live on, while the next Load of the same path
    // reads the file again and makes a separate Font.
    Cache().clear();
}

bool Font::IsLoaded() const {
    return _face != nullptr;
}

std::vector<ShapedGlyph> Font::Shape(std::u32string_view text, float size) const {
    std::vector<ShapedGlyph> glyphs;
    if (text.empty()) {
        return glyphs;
    }
    // Without a face each code point becomes glyph 0 with its own index as cluster, and advances
    // 0.6 of the size: 12 units at size 20.
    if (_face == nullptr) {
        glyphs.reserve(text.size());
        for (std::size_t i = 0; i < text.size(); ++i) {
            glyphs.push_back({0, static_cast<std::uint32_t>(i), kFallbackAdvance * size, 0.0f, 0.0f});
        }
        return glyphs;
    }
    hb_buffer_t* buffer = hb_buffer_create();
    // The text goes in as UTF-32, so the cluster values that come back are indices into `text`.
    hb_buffer_add_utf32(buffer, reinterpret_cast<const std::uint32_t*>(text.data()), static_cast<int>(text.size()),
                        0, static_cast<int>(text.size()));
    // Fills in direction, script and language from the text; hb_shape needs the direction to be
    // set.
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(_face->HbFont, buffer, nullptr, 0);
    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, &count);
    // Converts font units to the wanted size: with 2048 units per em, an advance of 1024 at size
    // 20 becomes 10.
    const float scale = size / _face->UnitsPerEm;
    glyphs.reserve(count);
    for (unsigned i = 0; i < count; ++i) {
        // After shaping, `codepoint` holds a glyph index, not a character. Ligatures and marks can
        // make the glyph count differ from the text length, so callers must map back through the
        // cluster.
        glyphs.push_back({infos[i].codepoint, infos[i].cluster, static_cast<float>(positions[i].x_advance) * scale,
                          static_cast<float>(positions[i].x_offset) * scale,
                          static_cast<float>(positions[i].y_offset) * scale});
    }
    // The info and position arrays belong to the buffer, so it can go only after the loop has
    // copied them.
    hb_buffer_destroy(buffer);
    return glyphs;
}

float Font::Ascender(float size) const {
    return _face ? _face->Ascender * size / _face->UnitsPerEm : kFallbackAscender * size;
}

float Font::Descender(float size) const {
    // Negative for parts below the baseline, in the fallback as well.
    return _face ? _face->Descender * size / _face->UnitsPerEm : kFallbackDescender * size;
}

float Font::LineHeight(float size) const {
    return _face ? _face->Height * size / _face->UnitsPerEm : (kFallbackAscender - kFallbackDescender) * size;
}

GlyphBitmap Font::Rasterize(std::uint32_t glyphIndex, int pixelSize) const {
    GlyphBitmap bitmap;
    pixelSize = std::max(1, pixelSize);
    if (_face != nullptr) {
        // The size is state of the shared FreeType face, so it must match before each load;
        // remembering it skips the call for runs of equal size.
        if (_face->FtPixelSize != pixelSize) {
            FT_Set_Pixel_Sizes(_face->Ft, 0, static_cast<FT_UInt>(pixelSize));
            _face->FtPixelSize = pixelSize;
        }
        // Loading with FT_LOAD_RENDER draws into the face's single glyph slot, which the next load
        // overwrites, hence the copy. A failed load falls through to the box below.
        if (FT_Load_Glyph(_face->Ft, glyphIndex, FT_LOAD_RENDER) == 0) {
            const FT_GlyphSlot slot = _face->Ft->glyph;
            const FT_Bitmap& source = slot->bitmap;
            bitmap.Width = static_cast<int>(source.width);
            bitmap.Height = static_cast<int>(source.rows);
            bitmap.Left = slot->bitmap_left;
            bitmap.Top = slot->bitmap_top;
            bitmap.Coverage.resize(static_cast<std::size_t>(bitmap.Width) * bitmap.Height);
            for (int row = 0; row < bitmap.Height; ++row) {
                // `pitch` is the byte step between source rows and may exceed the width, so rows
                // are copied one by one into a tightly packed buffer.
                const unsigned char* line = source.buffer + static_cast<std::ptrdiff_t>(row) * source.pitch;
                std::copy(line, line + bitmap.Width, bitmap.Coverage.begin() + static_cast<std::ptrdiff_t>(row) * bitmap.Width);
            }
            return bitmap;
        }
    }
    // A hollow box: the visible placeholder of a glyph that cannot be drawn.
    bitmap.Width = std::max(3, static_cast<int>(std::lround(pixelSize * 0.5f)));
    // At pixel size 20 the box is 10 wide and 14 high, 1 from the left, and stands on the baseline
    // because Top equals its height. The minimum of 3 leaves a hole in the middle even at tiny
    // sizes.
    bitmap.Height = std::max(3, static_cast<int>(std::lround(pixelSize * 0.7f)));
    bitmap.Left = std::max(1, pixelSize / 20);
    bitmap.Top = bitmap.Height;
    bitmap.Coverage.assign(static_cast<std::size_t>(bitmap.Width) * bitmap.Height, 0);
    for (int y = 0; y < bitmap.Height; ++y) {
        for (int x = 0; x < bitmap.Width; ++x) {
            if (x == 0 || y == 0 || x == bitmap.Width - 1 || y == bitmap.Height - 1) {
                bitmap.Coverage[static_cast<std::size_t>(y) * bitmap.Width + x] = 255;
            }
        }
    }
    return bitmap;
}

}  // namespace engine
