/*
 * Runs the game's adverts on top of engine::AdsSdk. Start subscribes to the SDK's reports and
 * initialises it; the report that this has finished shows the banner, loads both full-screen kinds
 * and starts the coroutine that tries for a first interstitial. Interstitials and rewarded adverts
 * share one timestamp, so showing either restarts the wait before the next interstitial. Showing
 * raises the start event, and the SDK's closing and failure reports raise the end event.
 */
#include "Ads/AdsManager.h"

#include <utility>

#include "engine/ads/AdsSdk.h"
#include "engine/core/Debug.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"

namespace game {

// A manager already being destroyed counts as absent, so callers get null during its teardown and
// a new manager can take its place.
AdsManager* AdsManager::Instance() {
    AdsManager* instance = _instance.Get();
    return instance != nullptr && !instance->IsDestroying() ? instance : nullptr;
}

void AdsManager::Reflect(engine::Fields& fields) {
    fields.Field("_applicationKey", _applicationKey);
    fields.Field("_delayBeforeShowInterstitialAfterRewardInSeconds", _delayBeforeShowInterstitialAfterRewardInSeconds);
    fields.Field("_interstitialAdUnitId", _interstitialAdUnitId);
    fields.Field("_rewardedAdUnitId", _rewardedAdUnitId);
    fields.Field("_bannerAdUnitId", _bannerAdUnitId);
    fields.Field("_appOpenAdUnitId", _appOpenAdUnitId);
}

void AdsManager::Awake() {
    if (Instance() != nullptr && Instance() != this) {
        engine::Object::Destroy(&GetGameObject());
        return;
    }
    _instance = this;
    engine::Object::DontDestroyOnLoad(&GetGameObject());
}

void AdsManager::Start() {
    // Keeps a duplicate that Awake has marked for destruction from subscribing and initialising
    // the SDK a second time.
    if (Instance() != this) {
        return;
    }
    // Must come before Initialize, so that no report raised during initialisation is missed.
    Subscribe(true);
    engine::AdsSdk::Initialize(_applicationKey, {engine::AdKind::Interstitial, engine::AdKind::Banner,
                                                 engine::AdKind::RewardedVideo});
    // The phone build also turns vertical sync off here for an uncapped frame rate; the desktop
    // window keeps its own frame pacing.
}

void AdsManager::OnDestroy() {
    Subscribe(false);
    // A duplicate on its way out must not clear the reference to the live manager.
    if (_instance == this) {
        _instance = nullptr;
    }
}

void AdsManager::Subscribe(bool subscribe) {
    // A second subscribe would add every handler twice; a duplicate that never subscribed has
    // nothing to remove and leaves here.
    if (subscribe == _subscribed) {
        return;
    }
    _subscribed = subscribe;
    using engine::AdsSdk;
    auto link = [this, subscribe](engine::Event<>& report, void (AdsManager::*handler)()) {
        if (subscribe) {
            report.Add(this, handler);
        } else {
            report.Remove(this, handler);
        }
    };
    link(AdsSdk::RewardedFinished(), &AdsManager::OnRewardedFinished);
    link(AdsSdk::RewardedClosed(), &AdsManager::OnAdvertEnded);
    link(AdsSdk::RewardedFailedToLoad(), &AdsManager::OnRewardedFailed);
    link(AdsSdk::RewardedFailedToShow(), &AdsManager::OnRewardedFailed);
    link(AdsSdk::InterstitialFailedToLoad(), &AdsManager::OnInterstitialFailedToLoad);
    link(AdsSdk::InterstitialFailedToShow(), &AdsManager::OnInterstitialFailedToShow);
    link(AdsSdk::InterstitialClosed(), &AdsManager::OnAdvertEnded);
    link(AdsSdk::InterstitialExpired(), &AdsManager::OnInterstitialExpired);
    if (subscribe) {
        // Kept apart from the lambda because this report carries a list of errors, which a handler
        // without parameters cannot take.
        AdsSdk::InitializationFinished().Add(this, &AdsManager::OnInitializationFinished);
    } else {
        AdsSdk::InitializationFinished().Remove(this, &AdsManager::OnInitializationFinished);
    }
}

void AdsManager::OnInitializationFinished(const std::vector<std::string>& errors) {
    engine::Debug::Log("Initialized finished: ");
    // The coroutine, banner and loads go ahead even when errors were reported; those are only
    // logged.
    StartCoroutine(FirstInterstitial());
    engine::AdsSdk::ShowBannerAtTop();
    engine::AdsSdk::Load(engine::AdKind::Interstitial);
    engine::AdsSdk::Load(engine::AdKind::RewardedVideo);
    for (const std::string& error : errors) {
        engine::Debug::Log("applovin initialization error: " + error);
    }
}

void AdsManager::OnRewardedFailed() {
    OnEndShowingAds();
    engine::Debug::Log("Interstitial show failed");
}

void AdsManager::OnInterstitialFailedToLoad() {
    // A failed load raises the end event although no advert started, so listeners must cope with
    // an end that has no start before it.
    OnEndShowingAds();
    engine::Debug::Log("Interstitial failed to load");
}

void AdsManager::OnInterstitialFailedToShow() {
    OnEndShowingAds();
    engine::Debug::Log("Interstitial show failed");
}

void AdsManager::OnInterstitialExpired() {
    engine::Debug::Log("Interstitial expired");
}

float AdsManager::TimePassedAfterLastInterstitialShow() const {
    return engine::Time::GetTime() - _lastTimeAdsWasShowing;
}

bool AdsManager::CanShowInterstitial() const {
    // The gap must be strictly greater. With a delay of 60 and the initial stamp of 120, time 180
    // gives exactly 60 and is refused, while 180.5 gives 60.5 and passes.
    return TimePassedAfterLastInterstitialShow() > _delayBeforeShowInterstitialAfterRewardInSeconds &&
           engine::AdsSdk::IsLoaded(engine::AdKind::Interstitial);
}

void AdsManager::TryShowInterstitial() {
    if (!CanShowInterstitial() || !engine::AdsSdk::IsLoaded(engine::AdKind::Interstitial)) {
        return;
    }
    _firstInterstitialShowed = true;
    _lastTimeAdsWasShowing = engine::Time::GetTime();
    // Raised before the SDK call, so a failure reported from inside that call cannot put the end
    // event ahead of the start.
    OnStartShowingAds();
    engine::AdsSdk::ShowInterstitial();
    engine::Debug::Log("Show interstitial ");
}

void AdsManager::ShowRewarded() {
    if (!engine::AdsSdk::IsLoaded(engine::AdKind::RewardedVideo)) {
        return;
    }
    _lastTimeAdsWasShowing = engine::Time::GetTime();
    OnStartShowingAds();
    engine::AdsSdk::ShowRewarded();
}

void AdsManager::WatchRewardAdAndGetReward(RewardCallback reward, std::string watchReason) {
    // Stored before showing, so the finished report finds this request's callback.
    _currentRewardDelegate = std::move(reward);
    _rewardWatchReason = std::move(watchReason);
    ShowRewarded();
}

void AdsManager::OnRewardedWatched(bool success) {
    // Taken before the call, so a callback that asks for another advert keeps its new request.
    RewardCallback reward = std::exchange(_currentRewardDelegate, nullptr);
    if (reward) {
        reward(success);
    }
}

void AdsManager::OnStartShowingAds() {
    _startShowingAds.Invoke();
}

void AdsManager::OnEndShowingAds() {
    _endShowingAds.Invoke();
}

engine::Routine AdsManager::FirstInterstitial() {
    while (!_firstInterstitialShowed) {
        // Waiting first puts the earliest try half a second after initialisation; a try that is
        // refused changes nothing, so the loop simply polls.
        co_await engine::Seconds(0.5f);
        TryShowInterstitial();
    }
}

PEAKRUN_REGISTER_COMPONENT(AdsManager);

}  // namespace game
