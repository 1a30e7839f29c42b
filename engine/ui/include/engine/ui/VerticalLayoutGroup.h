#pragma once
// VerticalLayoutGroup: stacks the active children of its object from the top down (chat logs, shop
// and level lists). Each child is stretched across the width less "padding" (left, right, top,
// bottom as a Vector2 pair each: "paddingX" = (left, right), "paddingY" = (top, bottom)) and placed
// "spacing" units below the one before; its height is its own SizeDelta.y, or, with
// "childHeightFromText" and a Text on the child, the text's preferred height at that width. With
// "fitContent" the group's own height becomes the stacked height (a scroll view's content).
// The canvas layout pass arranges the children just before laying them out, every rebuild.

#include "engine/core/Component.h"
#include "engine/core/Vector2.h"

namespace engine {

struct UiPlacement;

class VerticalLayoutGroup final : public Component {
public:
    float Spacing() const { return _spacing; }
    void SetSpacing(float spacing) { _spacing = spacing; }
    void SetPadding(Vector2 leftRight, Vector2 topBottom) {
        _paddingX = leftRight;
        _paddingY = topBottom;
    }
    void SetFitContent(bool fit) { _fitContent = fit; }
    void SetChildHeightFromText(bool fromText) { _childHeightFromText = fromText; }

    // Places the children inside `self` (this object's placement); returns the stacked height.
    float Arrange(const UiPlacement& self);

    void Reflect(Fields& fields) override;

private:
    float _spacing = 0.0f;
    Vector2 _paddingX;
    Vector2 _paddingY;
    bool _fitContent = false;
    bool _childHeightFromText = false;
};

}  // namespace engine
