#include "Web/AdsPauser.h"

#include "Ads/AdsManager.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Debug.h"
#include "engine/core/Fields.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"

namespace game {

void AdsPauser::Reflect(engine::Fields& fields) {
    fields.Field("_ads", _ads);
}

void AdsPauser::Awake() {
    _instance = this;
    AdsManager* ads = _ads.Get();
    if (ads == nullptr) {
        engine::Debug::LogError("AdsPauser on \"" + GetGameObject().Name() +
                                "\": _ads is not set; adverts will not pause the game");
        return;
    }
    ads->StartShowingAds().Add(this, &AdsPauser::Pause);
    ads->EndShowingAds().Add(this, &AdsPauser::Resume);
    _subscribed = true;
}

void AdsPauser::OnDestroy() {
    if (AdsManager* ads = _ads.Get(); ads != nullptr && _subscribed) {
        ads->StartShowingAds().Remove(this, &AdsPauser::Pause);
        ads->EndShowingAds().Remove(this, &AdsPauser::Resume);
    }
    _subscribed = false;
    if (_pauseDepth > 0) {
        // Going away mid-advert (the run ends): give the game its clock and sound back.
        engine::Time::SetTimeScale(_oldTimeScale);
        SetAudioPaused(false);
        _pauseDepth = 0;
    }
    if (_instance == this) {
        _instance = nullptr;
    }
}

void AdsPauser::Pause() {
    if (_pauseDepth++ > 0) {
        return;
    }
    _oldTimeScale = engine::Time::TimeScale();
    engine::Time::SetTimeScale(0.0f);
    SetAudioPaused(true);
}

void AdsPauser::Resume() {
    if (_pauseDepth > 1) {
        --_pauseDepth;
        return;
    }
    if (_pauseDepth == 1) {
        engine::Time::SetTimeScale(_oldTimeScale);
    }
    _pauseDepth = 0;
    // The web build hands the input focus back to the page here ("window.focus();"); nothing to do
    // in a desktop or phone build.
    SetAudioPaused(false);
    if (_resumeGame.HasSubscribers()) {
        _resumeGame.Invoke();
    }
}

void AdsPauser::SetAudioPaused(bool paused) {
    _audioPaused = paused;
    engine::AudioListener::SetPause(paused);
}

PEAKRUN_REGISTER_COMPONENT(AdsPauser);

}  // namespace game
