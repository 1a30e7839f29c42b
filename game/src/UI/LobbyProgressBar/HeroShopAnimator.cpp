/*
 * Passes a pose number on to the animator's integer parameter named by _key; without an animator
 * the call does nothing.
 */
#include "UI/LobbyProgressBar/HeroShopAnimator.h"

#include "engine/anim/Animator.h"
#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"

namespace game {

void HeroShopAnimator::Reflect(engine::Fields& fields) {
    fields.Field("_animator", _animator);
    fields.Field("_key", _key);
}

void HeroShopAnimator::SetAnimation(int number) {
    if (engine::Animator* animator = _animator.Get()) {
        animator->SetInteger(_key, number);
    }
}

PEAKRUN_REGISTER_COMPONENT(HeroShopAnimator);

}  // namespace game
