/*
 * Stacks the active children that have a RectTransform from the top down, in child order, by
 * rewriting their anchors, pivot, position and size. It returns the height used, paddings
 * included, and can write that height back to its own rect.
 */
#include "engine/ui/VerticalLayoutGroup.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

PEAKRUN_REGISTER_COMPONENT(VerticalLayoutGroup);

void VerticalLayoutGroup::Reflect(Fields& fields) {
    fields.Field("spacing", _spacing);
    fields.Field("paddingX", _paddingX);
    fields.Field("paddingY", _paddingY);
    fields.Field("fitContent", _fitContent);
    fields.Field("childHeightFromText", _childHeightFromText);
}

float VerticalLayoutGroup::Arrange(const UiPlacement& self) {
    // The padding pairs hold left and right in paddingX, top and bottom in paddingY.
    const float width = self.LocalRect.width - _paddingX.x - _paddingX.y;
    float y = _paddingY.x;
    bool first = true;
    for (Transform* child : GetGameObject().GetTransform().Children()) {
        GameObject& object = child->GetGameObject();
        RectTransform* rect = object.GetComponent<RectTransform>();
        if (!object.ActiveSelf() || rect == nullptr) {
            continue;
        }
        // Spacing goes between placed children, so skipped ones leave no gap.
        if (!first) {
            y += _spacing;
        }
        first = false;
        float height = rect->SizeDelta().y;
        if (_childHeightFromText) {
            if (Text* text = object.GetComponent<Text>()) {
                // Text is measured at the width the child is about to get.
                height = text->PreferredHeight(width);
            }
        }
        rect->SetAnchorMin({0.0f, 1.0f});
        rect->SetAnchorMax({1.0f, 1.0f});
        rect->SetPivot({0.5f, 1.0f});
        // With stretched anchors and a centred pivot, half the padding difference shifts the
        // child: paddings 10 and 30 in a width of 100 give width 60 centred at 40, so it spans 10
        // to 70. The y is negative because the anchor is the top edge.
        rect->SetAnchoredPosition({(_paddingX.x - _paddingX.y) * 0.5f, -y});
        rect->SetSizeDelta({-(_paddingX.x + _paddingX.y), height});
        y += height;
    }
    // Without any placed child this is just the two vertical paddings.
    const float total = y + _paddingY.y;
    if (_fitContent) {
        if (RectTransform* own = GetGameObject().GetComponent<RectTransform>()) {
            Vector2 size = own->SizeDelta();
            size.y = total;  // the content of a list has one vertical anchor
            own->SetSizeDelta(size);
        }
    }
    return total;
}

}  // namespace engine
