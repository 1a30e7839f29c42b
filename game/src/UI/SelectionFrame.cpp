/*
 * Draws four thin bars around the selected control, worked out afresh whenever Populate runs. The
 * event system supplies the control and its RectTransform the rectangle, while this graphic's own
 * node supplies the scale and the alpha.
 */
#include "UI/SelectionFrame.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GlyphAtlas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiNode.h"

namespace game {

PEAKRUN_REGISTER_COMPONENT(SelectionFrame);

SelectionFrame::SelectionFrame() {
    // The frame is drawn over the controls, so it must not take pointer hits meant for them.
    SetRaycastTarget(false);
}

void SelectionFrame::Reflect(engine::Fields& fields) {
    Graphic::Reflect(fields);
    fields.Field("thickness", _thickness);
    fields.Field("padding", _padding);
}

void SelectionFrame::Populate(engine::UiDrawList& list, const engine::UiNode& node) {
    // Cleared first, so that each early return below leaves Framed() null.
    _framed = nullptr;
    const engine::GameObject* selected = engine::EventSystem::Selected();
    if (selected == nullptr || !selected->ActiveInHierarchy()) {
        return;
    }
    const auto* rect = selected->GetComponent<engine::RectTransform>();
    if (rect == nullptr ||
        selected->GetComponentInParent<engine::Canvas>() != GetComponentInParent<engine::Canvas>()) {
        return;
    }
    engine::Color color = EffectiveColor();
    color.a *= node.Alpha;
    // Canvas units to screen pixels, as the frame's own placement scales them.
    const float scale = node.Placement.Scale.x;
    // The control's rectangle is in screen pixels, so the padding and thickness are converted
    // before being added to it.
    const float pad = _padding * scale;
    const float width = _thickness * scale;
    const engine::Rect around = rect->ScreenRect();
    // These are the frame's outer edges: a control at x 100 and 200 wide, with padding 4,
    // thickness 6 and scale 1, gives left 90 and outer width 220.
    const float left = around.x - pad - width;
    const float bottom = around.y - pad - width;
    const float outerWidth = around.width + 2.0f * (pad + width);
    const float outerHeight = around.height + 2.0f * (pad + width);
    const engine::Rect white = engine::GlyphAtlas::Instance().WhiteUv();
    list.SetTexture(0);
    list.AddQuad(engine::Rect{left, bottom, outerWidth, width}, white, color);
    list.AddQuad(engine::Rect{left, bottom + outerHeight - width, outerWidth, width}, white, color);
    // The side bars are shortened by one bar width at each end; overlapping the corners would
    // blend a translucent colour twice there.
    list.AddQuad(engine::Rect{left, bottom + width, width, outerHeight - 2.0f * width}, white, color);
    list.AddQuad(engine::Rect{left + outerWidth - width, bottom + width, width, outerHeight - 2.0f * width},
                 white, color);
    _framed = selected;
}

}  // namespace game
