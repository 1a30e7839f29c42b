/*
 * Subscribes to the advert manager's start and end events in Awake, sets the animator's speed from
 * them, and unsubscribes in OnDestroy.
 */
#include "Ads/AnimatorPauseOnAds.h"

#include "Ads/AdsManager.h"
#include "engine/anim/Animator.h"
#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"

namespace game {

void AnimatorPauseOnAds::Reflect(engine::Fields& fields) {
    fields.Field("_animator", _animator);
}

void AnimatorPauseOnAds::Awake() {
    // Looked up only here: if no manager exists yet, this component never subscribes, so the
    // manager has to be awake first.
    adsManager = AdsManager::Instance();
    if (AdsManager* ads = adsManager.Get()) {
        ads->StartShowingAds().Add(this, &AnimatorPauseOnAds::OnStartShowingAds);
        ads->EndShowingAds().Add(this, &AnimatorPauseOnAds::OnEndShowingAds);
    }
}

void AnimatorPauseOnAds::OnDestroy() {
    // Uses the manager stored in Awake, so removal targets the same events even if Instance() has
    // changed.
    if (AdsManager* ads = adsManager.Get()) {
        ads->StartShowingAds().Remove(this, &AnimatorPauseOnAds::OnStartShowingAds);
        ads->EndShowingAds().Remove(this, &AnimatorPauseOnAds::OnEndShowingAds);
    }
}

void AnimatorPauseOnAds::OnStartShowingAds() {
    if (engine::Animator* animator = _animator.Get()) {
        animator->SetSpeed(0.0f);
    }
}

void AnimatorPauseOnAds::OnEndShowingAds() {
    if (engine::Animator* animator = _animator.Get()) {
        animator->SetSpeed(1.0f);
    }
}

PEAKRUN_REGISTER_COMPONENT(AnimatorPauseOnAds);

}  // namespace game
