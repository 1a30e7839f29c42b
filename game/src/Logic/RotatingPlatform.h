#pragma once
// RotatingPlatform: a platform that spins about the vertical and carries the hero round with it.
//
// Each physics step the body's yaw grows by _speed x the step length (Rigidbody::MoveRotation; pitch
// and roll kept). On every physics step in which the hero's controller is in _trigger, the hero's
// offset from the platform's centre on the ground plane turns by the same angle about the world up,
// and the controller moves (collide and slide) to the turned point: the hero goes round the centre,
// its height and its own facing unchanged.
// Units: degrees per second (the sign gives the direction: positive turns +Z towards +X), seconds.

#include "Logic/HeroTriggerListener.h"
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody.h"

namespace game {

class RotatingPlatform : public HeroStayListener {
public:
    float Speed() const { return _speed; }

    void Reflect(engine::Fields& fields) override;

protected:
    void Awake() override;
    void FixedUpdate() override;

private:
    void OnHero(engine::CharacterController& controller) override;

    engine::Ref<engine::Rigidbody> _rigidbody;
    float _speed = 0.0f;
};

}  // namespace game
