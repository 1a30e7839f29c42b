#pragma once
// SpeedPlatform: a speed strip. On every physics step in which the hero's controller is in _trigger it
// pushes the controller by _speed x the step length along the strip's forward axis (+Z of its
// object, turned by its rotation only), whatever way the hero faces or moves. The push is a move that
// collides and slides. Units: metres per second.

#include "Logic/HeroTriggerListener.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

namespace game {

class SpeedPlatform : public HeroStayListener {
public:
    float Speed() const { return _speed; }
    // The push of one step in the strip's own frame (0, 0, _speed x step length).
    engine::Vector3 Direction() const { return _direction; }

    void Reflect(engine::Fields& fields) override;

protected:
    void Awake() override;
    void Start() override;

private:
    void OnHero(engine::CharacterController& controller) override;

    float _speed = 0.0f;
    engine::Vector3 _direction;
};

}  // namespace game
