/*
 * Animates the curtain's borders between open and closed with two coroutines that advance a scale
 * once per frame. Show and Hide only start them and return at once, so a caller that needs the
 * screen covered must wait for the Showed event. Opening raises no event.
 */
#include "Logic/LoadingCurtain.h"

#include "Ads/AdsManager.h"
#include "engine/core/Debug.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"

namespace game {

void LoadingCurtain::Reflect(engine::Fields& fields) {
    fields.Field("_showingSpeed", _showingSpeed);
    fields.Field("_curtainBorders", _curtainBorders);
}

void LoadingCurtain::Awake() {
    // Written as a negated comparison so that NaN is rejected too; "<= 0" would let it through.
    if (!(_showingSpeed > 0.0f)) {
        // A curtain that never moves would keep the game behind it for good.
        engine::Debug::LogError("LoadingCurtain on \"" + GetGameObject().Name() +
                                "\": _showingSpeed must be above 0; using 1.5");
        _showingSpeed = 1.5f;
    }
    engine::Object::DontDestroyOnLoad(&GetGameObject());
}

void LoadingCurtain::Show() {
    StartCoroutine(ShowCoroutine());
}

void LoadingCurtain::Hide() {
    StartCoroutine(HideCoroutine());
}

engine::Routine LoadingCurtain::ShowCoroutine() {
    engine::Vector3 scale(1.0f, 0.0f, 1.0f);
    while (scale.y < 1.0f) {
        // At speed 1.5 a full close takes about 0.67 s, whatever the frame rate.
        scale.y += engine::Time::UnscaledDeltaTime() * _showingSpeed;
        SetBordersScale(scale);
        co_await engine::NextFrame();
    }
    SetBordersScale(engine::Vector3(1.0f, 1.0f, 1.0f));
    // The advert is offered before Showed is raised, so subscribers run after that call has
    // returned.
    TryShowInterstitial();
    if (_showed.HasSubscribers()) {
        _showed.Invoke();
    }
}

engine::Routine LoadingCurtain::HideCoroutine() {
    engine::Vector3 scale(1.0f, 1.0f, 1.0f);
    while (scale.y > 0.0f) {
        scale.y -= engine::Time::UnscaledDeltaTime() * _showingSpeed;
        SetBordersScale(scale);
        co_await engine::NextFrame();
    }
    // The last step can go below 0 (0.01 - 0.025 = -0.015), which would leave the borders slightly
    // mirrored.
    SetBordersScale(engine::Vector3(1.0f, 0.0f, 1.0f));
}

void LoadingCurtain::SetBordersScale(engine::Vector3 scale) {
    for (const engine::Ref<engine::Transform>& border : _curtainBorders) {
        // A border whose reference gives null is skipped; the others still move.
        if (engine::Transform* live = border.Get()) {
            live->SetLocalScale(scale);
        }
    }
}

void LoadingCurtain::TryShowInterstitial() {
    if (AdsManager* ads = AdsManager::Instance()) {
        ads->TryShowInterstitial();
    }
}

PEAKRUN_REGISTER_COMPONENT(LoadingCurtain);

}  // namespace game
