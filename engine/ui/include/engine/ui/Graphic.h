#pragma once
// Graphic: a UI component that draws into its object's rectangle (Image, Text). "color" tints it
// (alpha included, times the canvas groups' alpha); "raycastTarget" (default true) lets it catch the
// pointer, which is how buttons, sliders and touch areas receive pointer events: the top-most
// raycast target under the pointer is the one hit, and its object and ancestors get the events.

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"

namespace engine {

class UiDrawList;
struct UiNode;

class Graphic : public Behaviour {
public:
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    // The run-time tint a selectable puts over the colour (hover, press, disabled), default white.
    Color Tint() const { return _tint; }
    void SetTint(Color tint) { _tint = tint; }
    // Colour times tint.
    Color EffectiveColor() const { return _color * _tint; }
    bool RaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool target) { _raycastTarget = target; }

    // Adds this graphic's quads for its laid-out node (clip already set on the list).
    virtual void Populate(UiDrawList& list, const UiNode& node) = 0;

    void Reflect(Fields& fields) override;

private:
    Color _color = Color::White();
    Color _tint = Color::White();
    bool _raycastTarget = true;
};

}  // namespace engine
