#pragma once
// GroundChecker: a diagnostic probe. Every frame it looks for a collider of _layerMask overlapping an
// axis-aligned box centred on its object, with half extents _cubeSize / 2 (metres), keeping at most
// one; when it finds one it logs that collider's object name. Nothing else reads it (the mover
// keeps its own air time). _radius is authored but not read.
//
// It logs every frame while it touches something, so the hero template carries it switched off.

#include "engine/core/Behaviour.h"
#include "engine/core/Vector3.h"

namespace game {

class GroundChecker : public engine::Behaviour {
public:
    // Whether the last frame's probe found a collider.
    bool IsGrounded() const { return _isGrounded; }

    void Reflect(engine::Fields& fields) override;

protected:
    void Update() override;

private:
    engine::Vector3 _cubeSize = engine::Vector3::One();
    int _layerMask = 0;
    float _radius = 1.0f;
    bool _isGrounded = false;
};

}  // namespace game
