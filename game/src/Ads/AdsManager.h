#pragma once
// AdsManager: the game's only door to the advertising SDK. It initialises the SDK, paces
// interstitials, shows rewarded adverts on request and hands the reward back to whoever asked, and
// announces the start and the end of every advert (StartShowingAds, EndShowingAds).
//
// Contract
// - One live instance for the whole run (Instance()): the first manager created keeps its object
//   across scene loads; any later one destroys its own object.
// - Game time here is the engine's scaled clock (Time::GetTime), frozen while the time scale is 0.
// - Interstitial gap: an interstitial may show only when more than DelayBeforeShowInterstitial()
//   seconds of game time have passed since the last advert of either kind started
//   (_lastTimeAdsWasShowing, 120 at construction: none before 180 s with the defaults), and the SDK
//   has one loaded. TryShowInterstitial does nothing otherwise, silently.
// - Rewarded: WatchRewardAdAndGetReward replaces any pending callback and shows a rewarded advert if
//   one is loaded (else nothing happens and the callback waits). Only the SDK's finished report
//   delivers the reward, with true, once; closing early only ends the advert.
// - The reward callback may outlive its asker: build it with RewardFor(component, &T::Method), which
//   skips delivery to a component destroyed in the meantime.
// - Every SDK report that ends or fails an advert raises EndShowingAds, so a pause is always lifted.
// Main thread only; the SDK's reports arrive at the start of a frame.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace game {

class AdsManager : public engine::Behaviour {
public:
    using RewardCallback = std::function<void(bool)>;

    static AdsManager* Instance();

    bool CanShowInterstitial() const;
    void TryShowInterstitial();
    void ShowRewarded();
    void WatchRewardAdAndGetReward(RewardCallback reward, std::string watchReason);
    void OnRewardedWatched(bool success);
    void OnRewardedWatched() { OnRewardedWatched(true); }

    float DelayBeforeShowInterstitial() const { return _delayBeforeShowInterstitialAfterRewardInSeconds; }
    float TimePassedAfterLastInterstitialShow() const;

    void OnStartShowingAds();
    void OnEndShowingAds();

    // Loops every half second of game time until an interstitial has been shown (by it or anyone).
    engine::Routine FirstInterstitial();
    static bool DeviceVersionGreater14() { return false; }

    bool NeedToShowConsentDialog() const { return _needToShowConsentDialog; }
    void SetNeedToShowConsentDialog(bool value) { _needToShowConsentDialog = value; }
    bool HasPendingReward() const { return static_cast<bool>(_currentRewardDelegate); }
    bool FirstInterstitialShowed() const { return _firstInterstitialShowed; }

    engine::Event<>& StartShowingAds() { return _startShowingAds; }
    engine::Event<>& EndShowingAds() { return _endShowingAds; }
    // Declared for listeners; nothing raises it.
    engine::Event<>& ApplovinInitialized() { return _applovinInitialized; }

    // A reward callback that calls `method` on `component` only while it lives.
    template <class T>
    static RewardCallback RewardFor(T* component, void (T::*method)(bool)) {
        engine::Ref<T> target(component);
        return [target, method](bool success) {
            if (T* live = target.Get(); live != nullptr && !live->IsDestroying()) {
                (live->*method)(success);
            }
        };
    }

    void Reflect(engine::Fields& fields) override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Subscribe(bool subscribe);
    void OnInitializationFinished(const std::vector<std::string>& errors);
    void OnRewardedFinished() { OnRewardedWatched(true); }
    void OnAdvertEnded() { OnEndShowingAds(); }
    void OnRewardedFailed();
    void OnInterstitialFailedToLoad();
    void OnInterstitialFailedToShow();
    void OnInterstitialExpired();

    static inline engine::Ref<AdsManager> _instance;

    // A setting: handed to the SDK at initialisation and never logged.
    std::string _applicationKey;
    float _delayBeforeShowInterstitialAfterRewardInSeconds = 60.0f;
    std::string _interstitialAdUnitId;
    std::string _rewardedAdUnitId;
    std::string _bannerAdUnitId;
    std::string _appOpenAdUnitId;
    float _lastTimeAdsWasShowing = 120.0f;
    RewardCallback _currentRewardDelegate;
    std::string _rewardWatchReason;
    bool _firstInterstitialShowed = false;
    bool _needToShowConsentDialog = false;
    bool _subscribed = false;
    engine::Event<> _startShowingAds;
    engine::Event<> _endShowingAds;
    engine::Event<> _applovinInitialized;
};

}  // namespace game
