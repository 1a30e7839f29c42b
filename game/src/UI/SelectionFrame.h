#pragma once
// SelectionFrame: a frame drawn around the control that the keyboard or gamepad has selected, so a
// player without a pointer sees where the arrows and the d-pad have got to. One per canvas, placed
// as the canvas's last child so it draws over the canvas's controls; it frames only a selection on
// its own canvas (a nested canvas carries its own frame) and nothing when no control is selected.
// Fields (besides Graphic's "color", the frame's colour, and "raycastTarget", default false here):
// "thickness" (canvas units, default 6), "padding" (the gap around the control, default 4).

#include "engine/ui/Graphic.h"

namespace game {

class SelectionFrame final : public engine::Graphic {
public:
    SelectionFrame();

    // The control framed in the last drawn frame, or null.
    const engine::GameObject* Framed() const { return _framed; }

    void Populate(engine::UiDrawList& list, const engine::UiNode& node) override;
    void Reflect(engine::Fields& fields) override;

private:
    float _thickness = 6.0f;
    float _padding = 4.0f;
    const engine::GameObject* _framed = nullptr;
};

}  // namespace game
