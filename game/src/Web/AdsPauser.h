#pragma once
// AdsPauser: stops the game while an advert is on screen. On the manager's StartShowingAds it
// remembers the time scale, sets it to 0 and pauses all audio; on EndShowingAds it puts the time
// scale back (only when it had paused), un-pauses audio, asks the hosting page for the input focus
// (nothing outside the web build) and raises ResumeGame.
//
// Pauses nest: a second advert start while one shows (a rewarded request from a key pressed behind
// an interstitial) keeps the first remembered time scale, and the game resumes with the last end.
// An end with no pause in force leaves the time scale as it is and still raises ResumeGame.
//
// Instance() is the last pauser created. Main thread only.

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace game {

class AdsManager;

class AdsPauser : public engine::Behaviour {
public:
    static AdsPauser* Instance() { return _instance.Get(); }

    bool IsAdsPaused() const { return _pauseDepth > 0; }
    engine::Event<>& ResumeGame() { return _resumeGame; }

    // Whether the advert pause holds the audio output paused (the listener pause).
    static bool IsAudioPaused() { return _audioPaused; }

    void Reflect(engine::Fields& fields) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Pause();
    void Resume();
    // The one place where adverts pause and resume the game's sound.
    static void SetAudioPaused(bool paused);

    static inline engine::Ref<AdsPauser> _instance;
    static inline bool _audioPaused = false;

    engine::Ref<AdsManager> _ads;
    int _pauseDepth = 0;
    float _oldTimeScale = 1.0f;
    bool _subscribed = false;
    engine::Event<> _resumeGame;
};

}  // namespace game
