#pragma once
// UiGradient: a rectangle shaded from one colour to another, the coloured face of a progress-bar
// cell or a banner. Vertical (the default): "color1" along the top edge, "color2" along the bottom;
// horizontal: "color1" on the left, "color2" on the right. Both colours are times the graphic's own
// "color" (tint, default white) and the canvas groups' alpha.
//
// Fields (besides Graphic's "color" and "raycastTarget"): "color1", "color2" (default white),
// "vertical" (default true).

#include "engine/ui/Graphic.h"

namespace engine {

class UiGradient final : public Graphic {
public:
    Color Color1() const { return _color1; }
    Color Color2() const { return _color2; }
    void SetColors(Color color1, Color color2) {
        _color1 = color1;
        _color2 = color2;
    }
    bool Vertical() const { return _vertical; }

    void Populate(UiDrawList& list, const UiNode& node) override;
    void Reflect(Fields& fields) override;

private:
    Color _color1 = Color::White();
    Color _color2 = Color::White();
    bool _vertical = true;
};

}  // namespace engine
