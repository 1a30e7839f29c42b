/*
 * Draws a two-colour gradient as one quad. Both colours are multiplied by the graphic's effective
 * colour and the node's alpha, then set on the corners, so the blend comes from interpolation
 * between vertices.
 */
#include "engine/ui/UiGradient.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/GlyphAtlas.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiNode.h"

namespace engine {

PEAKRUN_REGISTER_COMPONENT(UiGradient);

void UiGradient::Reflect(Fields& fields) {
    Graphic::Reflect(fields);
    fields.Field("color1", _color1);
    fields.Field("color2", _color2);
    fields.Field("vertical", _vertical);
}

void UiGradient::Populate(UiDrawList& list, const UiNode& node) {
    Color tint = EffectiveColor();
    tint.a *= node.Alpha;
    const Color first = _color1 * tint;
    const Color second = _color2 * tint;
    // The quad samples the atlas's white spot, which leaves the corner colours unchanged.
    list.SetTexture(0);
    // Corners: bottom-left, bottom-right, top-right, top-left.
    const Color vertical[4] = {second, second, first, first};
    // The first colour sits on the left here, and on top in the vertical case.
    const Color horizontal[4] = {first, second, second, first};
    list.AddQuad(node.ScreenRect, GlyphAtlas::Instance().WhiteUv(), _vertical ? vertical : horizontal);
}

}  // namespace engine
