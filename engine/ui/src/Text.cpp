/*
 * Draws a string by laying it out into glyphs and adding one textured quad for each visible glyph.
 * LayoutFor keeps the last layout together with the inputs it was built from, and builds a new one
 * only when one of them differs. Text colour is stored in the layout, while tint and node alpha
 * are applied in Populate, so hover effects and fades do not cause a new layout. The font is
 * loaded when first needed and again when its path changes.
 */
#include "engine/ui/Text.h"

#include <cmath>

#include "engine/core/Assets.h"
#include "engine/core/Debug.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Font.h"
#include "engine/ui/GlyphAtlas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiNode.h"
#include "engine/ui/Utf8.h"

namespace engine {

PEAKRUN_REGISTER_COMPONENT(Text);

Text::Text() {
    SetRaycastTarget(false);
}

void Text::Reflect(Fields& fields) {
    Graphic::Reflect(fields);
    fields.Field("text", _text);
    fields.Field("font", _fontPath);
    fields.Field("fontSize", _fontSize);
    fields.Field("alignment", _alignment);
    fields.Field("wrap", _wrap);
    fields.Field("clip", _clip);
    fields.Field("richText", _richText);
    fields.Field("lineSpacing", _lineSpacing);
}

void Text::SetText(std::string text) {
    _text = std::move(text);
}

const Font& Text::GetFont() {
    if (!_font || _loadedFontPath != _fontPath) {
        _font = _fontPath.empty() ? Font::Default() : Font::Load(Assets::PathOf(_fontPath));
        _loadedFontPath = _fontPath;
        // The font is not among the inputs that LayoutFor compares, so a new font has to discard
        // the layout here.
        _hasLayout = false;
    }
    return *_font;
}

const TextLayoutResult& Text::LayoutFor(float width, float height) {
    // Has to come before the comparison below, since loading a font clears _hasLayout.
    const Font& font = GetFont();
    TextLayoutSettings settings;
    settings.Size = _fontSize;
    settings.Width = width;
    settings.Height = height;
    settings.Alignment = _alignment;
    settings.Wrap = _wrap;
    settings.LineSpacing = _lineSpacing;
    const bool same = _hasLayout && _layoutText == _text && _layoutColor == GetColor() && _layoutRich == _richText &&
                      _layoutSettings.Size == settings.Size && _layoutSettings.Width == settings.Width &&
                      _layoutSettings.Height == settings.Height && _layoutSettings.Alignment == settings.Alignment &&
                      _layoutSettings.Wrap == settings.Wrap && _layoutSettings.LineSpacing == settings.LineSpacing;
    if (same) {
        // There is one cached layout, so the returned reference shows new contents after a later
        // call with other inputs.
        return _layout;
    }
    std::string clean = _text;
    if (!utf8::IsValid(_text)) {
        if (!_reportedBadText) {
            Debug::LogError("Text on \"" + GetGameObject().Name() +
                            "\": the text is not valid UTF-8; showing replacement characters");
            // Reported once per component, or a text that keeps changing could fill the log.
            _reportedBadText = true;
        }
        clean = utf8::Sanitize(_text);
    }
    const std::vector<TextRun> runs =
        _richText ? RichText::Parse(clean, GetColor()) : std::vector<TextRun>{{clean, GetColor()}};
    _layout = TextLayout::Build(runs, font, settings);
    _layoutSettings = settings;
    // Stores the raw text, not the cleaned copy; otherwise invalid text would never match and
    // would be laid out on every call.
    _layoutText = _text;
    _layoutColor = GetColor();
    _layoutRich = _richText;
    _hasLayout = true;
    ++_layoutCount;
    return _layout;
}

const TextLayoutResult& Text::CurrentLayout() {
    const Vector2 size = GetGameObject().GetComponent<RectTransform>() != nullptr
                             ? GetGameObject().GetComponent<RectTransform>()->RectSize()
                             : Vector2{};
    return LayoutFor(size.x, size.y);
}

float Text::PreferredHeight(float width) {
    // The height only shifts the lines vertically, so 0 does not affect the result. It does
    // replace the cached layout if that was built for another height.
    return LayoutFor(width, 0.0f).PreferredHeight;
}

void Text::Populate(UiDrawList& list, const UiNode& node) {
    const Rect& local = node.Placement.LocalRect;
    const TextLayoutResult& layout = LayoutFor(local.width, local.height);
    if (layout.Glyphs.empty()) {
        return;
    }
    const Font& font = GetFont();
    const float scale = std::abs(node.Placement.Scale.y);
    // Glyphs are rasterized at whole pixel sizes, and k scales them back to the exact size: font
    // size 15 at scale 1.25 is 18.75, so pixelSize is 19 and k is about 0.987.
    const int pixelSize = std::max(1, static_cast<int>(std::lround(_fontSize * scale)));
    const float k = pixelSize > 0 ? (_fontSize * scale) / static_cast<float>(pixelSize) : 1.0f;
    // Layout positions start at the top left of the rectangle, with y falling below 0 further
    // down.
    const Vector2 topLeft{local.x, local.YMax()};
    list.SetTexture(0);
    if (_clip) {
        list.SetClip(Rect::Intersect(node.Clip, node.ScreenRect));
    }
    GlyphAtlas& atlas = GlyphAtlas::Instance();
    for (const LaidGlyph& glyph : layout.Glyphs) {
        const AtlasGlyph& g = atlas.Glyph(font, glyph.GlyphIndex, pixelSize);
        if (g.Width <= 0.0f || g.Height <= 0.0f) {
            continue;  // spaces
        }
        const Vector2 pen = node.Placement.ToScreen({topLeft.x + glyph.Pen.x, topLeft.y + glyph.Pen.y});
        Color color = glyph.GlyphColor * Tint();
        color.a *= node.Alpha;
        // The quad starts at its bottom edge: with k = 1, a glyph with Top 12 and Height 15
        // reaches 3 below the baseline. Rounding puts that corner on whole pixels.
        const Rect quad{std::round(pen.x + g.Left * k), std::round(pen.y + (g.Top - g.Height) * k), g.Width * k,
                        g.Height * k};
        list.AddQuad(quad, g.Uv, color);
    }
    if (_clip) {
        // Puts the node's clip back for whatever is drawn after the text, such as the caret of an
        // input field.
        list.SetClip(node.Clip);
    }
}

}  // namespace engine
