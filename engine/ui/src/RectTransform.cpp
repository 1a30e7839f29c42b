/*
 * Works out where UI rectangles land on the screen from anchors, pivot, offset and size. Placement
 * climbs to the nearest canvas and then applies PlaceIn from the top down, each result being the
 * parent of the next. Nothing is cached, so each call reflects the current values and costs a walk
 * up the hierarchy.
 */
#include "engine/ui/RectTransform.h"

#include <cmath>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Canvas.h"

namespace engine {

PEAKRUN_REGISTER_COMPONENT(RectTransform);

Rect UiPlacement::ScreenRect() const {
    const Vector2 a = ToScreen(LocalRect.Min());
    const Vector2 b = ToScreen(LocalRect.Max());
    // A negative scale swaps the corners, so the lower one is picked per axis and sizes are made
    // positive.
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

Vector2 UiPlacement::ToLocal(Vector2 screen) const {
    // A zero scale counts as 1 to avoid dividing by zero.
    const float sx = Scale.x != 0.0f ? Scale.x : 1.0f;
    const float sy = Scale.y != 0.0f ? Scale.y : 1.0f;
    return {(screen.x - Origin.x) / sx, (screen.y - Origin.y) / sy};
}

void RectTransform::Reflect(Fields& fields) {
    fields.Field("anchorMin", _anchorMin);
    fields.Field("anchorMax", _anchorMax);
    fields.Field("pivot", _pivot);
    fields.Field("anchoredPosition", _anchoredPosition);
    fields.Field("sizeDelta", _sizeDelta);
}

// The pivot is left alone: with no offset or extra size the rectangle covers the parent for any
// pivot.
void RectTransform::StretchToParent() {
    _anchorMin = {0.0f, 0.0f};
    _anchorMax = {1.0f, 1.0f};
    _anchoredPosition = {};
    _sizeDelta = {};
}

void RectTransform::SetAnchoredBox(Vector2 anchor, Vector2 position, Vector2 size) {
    _anchorMin = anchor;
    _anchorMax = anchor;
    // With the pivot on the anchor, position is measured between matching points: anchor (1, 1)
    // and position (-10, -10) put the box's top-right corner 10 units in from the parent's.
    _pivot = anchor;
    _anchoredPosition = position;
    _sizeDelta = size;
}

UiPlacement RectTransform::PlaceIn(const UiPlacement& parent) const {
    const Rect& p = parent.LocalRect;
    const Vector2 lo{p.x + _anchorMin.x * p.width, p.y + _anchorMin.y * p.height};
    const Vector2 hi{p.x + _anchorMax.x * p.width, p.y + _anchorMax.y * p.height};
    // sizeDelta adds to the span between the anchors. In a parent 800 wide, anchors 0 and 1 with
    // -20 give 780; anchors that coincide make it the size itself.
    const Vector2 size{hi.x - lo.x + _sizeDelta.x, hi.y - lo.y + _sizeDelta.y};
    const Vector2 pivotInParent{lo.x + (hi.x - lo.x) * _pivot.x + _anchoredPosition.x,
                                lo.y + (hi.y - lo.y) * _pivot.y + _anchoredPosition.y};
    const Vector3 scale = GetGameObject().GetTransform().LocalScale();
    UiPlacement placed;
    placed.Origin = parent.ToScreen(pivotInParent);
    placed.Scale = {parent.Scale.x * scale.x, parent.Scale.y * scale.y};
    // Local space has its zero at the pivot: a 100x40 box with pivot 0.5 runs from (-50, -20).
    placed.LocalRect = {-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y};
    return placed;
}

RectTransform* RectTransform::ParentRect() const {
    // Ancestors without a RectTransform are passed over.
    for (const Transform* t = GetGameObject().GetTransform().Parent(); t != nullptr; t = t->Parent()) {
        if (auto* rect = t->GetGameObject().GetComponent<RectTransform>()) {
            return rect;
        }
    }
    return nullptr;
}

Canvas* RectTransform::GetCanvas() const {
    return GetGameObject().GetComponentInParent<Canvas>();
}

UiPlacement RectTransform::Placement() const {
    // Collect the chain up to the canvas, then place top-down.
    std::vector<const RectTransform*> chain;
    const Canvas* canvas = nullptr;
    for (const RectTransform* r = this; r != nullptr; r = r->ParentRect()) {
        if (const auto* c = r->GetGameObject().GetComponent<Canvas>()) {
            canvas = c;
            // The canvas's own rectangle stays out of the chain, as RootPlacement stands for it;
            // called on the canvas object itself, the result is the root placement.
            break;
        }
        chain.push_back(r);
    }
    UiPlacement placed = canvas != nullptr ? canvas->RootPlacement() : Canvas::ScreenPlacement(1.0f);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        placed = (*it)->PlaceIn(placed);
    }
    return placed;
}

}  // namespace engine
