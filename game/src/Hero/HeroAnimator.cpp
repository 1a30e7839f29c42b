/*
 * Passes the state of the mover and the character controller to the engine's Animator once per
 * frame. The speed is smoothed in _speedValue, which carries over between frames, while ground
 * contact goes through as it is. Awake only reports a missing reference; Update tests each one
 * again before using it.
 */
#include "Hero/HeroAnimator.h"

#include "Hero/HeroMove.h"
#include "engine/anim/Animator.h"
#include "engine/core/Debug.h"
#include "engine/core/Fields.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/CharacterController.h"

namespace game {

const int HeroAnimator::Speed = engine::Animator::StringToHash("Speed");
const int HeroAnimator::Grounded = engine::Animator::StringToHash("Grounded");

void HeroAnimator::Reflect(engine::Fields& fields) {
    fields.Field("_animator", _animator);
    fields.Field("_heroMove", _heroMove);
    fields.Field("_characterController", _characterController);
    fields.Field("_animationSpeed", _animationSpeed);
}

engine::Animator* HeroAnimator::GetAnimator() const {
    return _animator.Get();
}

void HeroAnimator::Awake() {
    // The chain stops at the first gap, so with several references missing only the first is
    // logged.
    const char* missing = _animator == nullptr              ? "_animator"
                          : _heroMove == nullptr            ? "_heroMove"
                          : _characterController == nullptr ? "_characterController"
                                                            : nullptr;
    if (missing != nullptr) {
        engine::Debug::LogError("HeroAnimator on \"" + GetGameObject().Name() + "\": " + missing +
                                " is not set; the hero's animation will not follow it");
    }
}

void HeroAnimator::Update() {
    engine::Animator* animator = _animator.Get();
    if (animator == nullptr) {
        return;
    }
    if (HeroMove* heroMove = _heroMove.Get()) {
        // The clamp keeps a long frame from overshooting: at an animation speed of 10, a frame of
        // 0.02 s closes 0.2 of the gap, and one of 0.5 s closes all of it instead of five times as
        // much.
        const float blend = engine::Mathf::Clamp01(engine::Time::DeltaTime() * _animationSpeed);
        _speedValue += (heroMove->MovementMagnitude - _speedValue) * blend;
        animator->SetFloat(Speed, _speedValue);
    }
    if (engine::CharacterController* controller = _characterController.Get()) {
        // This is the controller's own contact, without the grace time of HeroMove::IsGrounded, so
        // the two can differ just after the hero leaves an edge.
        animator->SetBool(Grounded, controller->IsGrounded());
    }
}

PEAKRUN_REGISTER_COMPONENT(HeroAnimator);

}  // namespace game
