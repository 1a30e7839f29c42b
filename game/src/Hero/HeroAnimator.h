#pragma once
// HeroAnimator: feeds the hero's animation state machine. Every frame it eases a speed value towards
// the mover's MovementMagnitude, by clamp01(dt x _animationSpeed) of the gap, and sets the Animator's
// float "Speed" to it and its bool "Grounded" to the character controller's ground contact.
//
// All three references are set on the hero template; a missing one is logged at Awake and that part
// is skipped (no speed without _heroMove, no "Grounded" without _characterController).

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
class CharacterController;
}  // namespace engine

namespace game {

class HeroMove;

class HeroAnimator : public engine::Behaviour {
public:
    // Parameter ids of "Speed" and "Grounded", computed once.
    static const int Speed;
    static const int Grounded;

    float SpeedValue() const { return _speedValue; }
    engine::Animator* GetAnimator() const;

    void Reflect(engine::Fields& fields) override;

protected:
    void Awake() override;
    void Update() override;

private:
    engine::Ref<engine::Animator> _animator;
    engine::Ref<HeroMove> _heroMove;
    engine::Ref<engine::CharacterController> _characterController;
    float _animationSpeed = 1.0f;
    float _speedValue = 0.0f;
};

}  // namespace game
