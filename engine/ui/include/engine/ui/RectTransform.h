#pragma once
// RectTransform: the rectangle of a UI object inside its parent's rectangle.
//
// Layout, in the units of the canvas (reference pixels on a screen canvas):
// - the anchors (AnchorMin, AnchorMax: fractions 0..1 of the parent's rectangle) pick a point or a
//   region of the parent; with AnchorMin == AnchorMax the object keeps its SizeDelta as its size,
//   otherwise its size is the anchored region plus SizeDelta;
// - the pivot (fractions of its own rectangle) sits at AnchoredPosition from the anchors' reference
//   point (the anchored region interpolated by the pivot);
// - the object's Transform local scale (x, y) scales the rectangle and everything below it about the
//   pivot. Rotation is ignored: UI rectangles stay axis-aligned.
// The parent is the nearest ancestor with a RectTransform; the object carrying the Canvas fills the
// screen (screen canvases) or is sized by its own SizeDelta (world-space canvases).
//
// Scene fields: "anchorMin", "anchorMax", "pivot" (default 0.5, 0.5), "anchoredPosition", "sizeDelta"
// (default 100 x 100). Values are read on demand; nothing is cached here, so a change shows at once.

#include "engine/core/Component.h"
#include "engine/core/Vector2.h"
#include "engine/ui/Rect.h"

namespace engine {

class Canvas;

// Where a rectangle sits on the screen: screen point = Origin + Scale * local point, with local points
// measured from the object's pivot in canvas units; LocalRect is the object's own rectangle there.
struct UiPlacement {
    Vector2 Origin;
    Vector2 Scale{1.0f, 1.0f};
    Rect LocalRect;

    Rect ScreenRect() const;
    Vector2 ToScreen(Vector2 local) const { return {Origin.x + Scale.x * local.x, Origin.y + Scale.y * local.y}; }
    Vector2 ToLocal(Vector2 screen) const;
};

class RectTransform final : public Component {
public:
    Vector2 AnchorMin() const { return _anchorMin; }
    void SetAnchorMin(Vector2 value) { _anchorMin = value; }
    Vector2 AnchorMax() const { return _anchorMax; }
    void SetAnchorMax(Vector2 value) { _anchorMax = value; }
    Vector2 Pivot() const { return _pivot; }
    void SetPivot(Vector2 value) { _pivot = value; }
    Vector2 AnchoredPosition() const { return _anchoredPosition; }
    void SetAnchoredPosition(Vector2 value) { _anchoredPosition = value; }
    Vector2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vector2 value) { _sizeDelta = value; }

    // Anchors (0,0)-(1,1), zero size delta and position: fills the parent.
    void StretchToParent();
    // Anchors and pivot at one point of the parent (fractions), at a fixed size.
    void SetAnchoredBox(Vector2 anchor, Vector2 position, Vector2 size);

    // This rectangle placed inside the parent placement `parent`.
    UiPlacement PlaceIn(const UiPlacement& parent) const;
    // The placement from the root canvas down (null canvas: the object is not under one and the
    // placement treats the screen as its parent).
    UiPlacement Placement() const;
    Rect ScreenRect() const { return Placement().ScreenRect(); }
    // The size in canvas units, as laid out now.
    Vector2 RectSize() const { return Placement().LocalRect.Size(); }

    RectTransform* ParentRect() const;
    // The nearest canvas above (or on) this object.
    Canvas* GetCanvas() const;

    void Reflect(Fields& fields) override;

private:
    Vector2 _anchorMin{0.5f, 0.5f};
    Vector2 _anchorMax{0.5f, 0.5f};
    Vector2 _pivot{0.5f, 0.5f};
    Vector2 _anchoredPosition;
    Vector2 _sizeDelta{100.0f, 100.0f};
};

}  // namespace engine
