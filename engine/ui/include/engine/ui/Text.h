#pragma once
// Text: a string drawn in the object's rectangle from DejaVu Sans (or the "font" file under the
// assets root).
//
// Fields (besides Graphic's "color" and "raycastTarget", which defaults to false for texts):
// "text" (UTF-8), "fontSize" (canvas units, default 32), "alignment" (TextAnchor 0..8: upper /
// middle / lower by left / center / right), "wrap" (break lines at spaces to fit the width; default
// true), "clip" (cut what runs outside the rectangle; default false), "richText" (read
// <color=#RRGGBB> tags, see RichText; default true), "lineSpacing" (default 1).
// Text that is not valid UTF-8 is logged once per object, naming it, and shows U+FFFD in place of
// the bad bytes. The layout is cached and rebuilt only when the text, the settings or the
// rectangle's size change.

#include <memory>
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"

namespace engine {

class Font;

class Text final : public Graphic {
public:
    Text();

    const std::string& GetText() const { return _text; }
    void SetText(std::string text);
    float FontSize() const { return _fontSize; }
    void SetFontSize(float size) { _fontSize = size; }
    TextAnchor Alignment() const { return _alignment; }
    void SetAlignment(TextAnchor alignment) { _alignment = alignment; }
    bool Wrap() const { return _wrap; }
    void SetWrap(bool wrap) { _wrap = wrap; }
    bool Clip() const { return _clip; }
    void SetClip(bool clip) { _clip = clip; }
    bool RichTextEnabled() const { return _richText; }
    void SetRichText(bool rich) { _richText = rich; }

    // The layout for a rectangle of this size (canvas units), cached.
    const TextLayoutResult& LayoutFor(float width, float height);
    // The layout at the rectangle's current size.
    const TextLayoutResult& CurrentLayout();
    // Height of all lines when wrapped at `width`.
    float PreferredHeight(float width);
    const Font& GetFont();

    void Populate(UiDrawList& list, const UiNode& node) override;
    void Reflect(Fields& fields) override;

    // How many times this text has been laid out (benchmarks, tests of the cache).
    std::uint64_t LayoutCount() const { return _layoutCount; }

private:
    std::string _text;
    std::string _fontPath;
    float _fontSize = 32.0f;
    TextAnchor _alignment = TextAnchor::UpperLeft;
    bool _wrap = true;
    bool _clip = false;
    bool _richText = true;
    float _lineSpacing = 1.0f;

    std::shared_ptr<Font> _font;
    std::string _loadedFontPath;
    TextLayoutResult _layout;
    TextLayoutSettings _layoutSettings;
    std::string _layoutText;
    Color _layoutColor;
    bool _layoutRich = true;
    bool _hasLayout = false;
    bool _reportedBadText = false;
    std::uint64_t _layoutCount = 0;
};

}  // namespace engine
