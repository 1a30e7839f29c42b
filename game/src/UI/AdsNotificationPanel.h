#pragma once
// AdsNotificationPanel: a short on-screen countdown before an interstitial during play. Every quarter
// of the interstitial gap (real time: 15 s with the default 60 s) it checks whether an interstitial
// may show; if so it shows its panel and counts _timeToShow, ..., 1 (one a second, the translated
// _template with the number in place of {0}; never 0), then asks for the interstitial and hides.
// Each number shown plays _tickSound once on _source (unset: silent).
// The routine runs on the game's routine runner and stops when the panel is destroyed.

#include <string>

#include "Audio/Core/AudioDataProperty.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

namespace game {

class AdsManager;
class ICoroutineRunner;
class SourceAudio;

class AdsNotificationPanel : public engine::Behaviour {
public:
    void ClosePanel();

    void Reflect(engine::Fields& fields) override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    static engine::Routine ShowInterstitialCoroutine(engine::Ref<AdsNotificationPanel> self);
    void SetCounter(int counter);

    engine::Ref<engine::GameObject> _panel;
    int _timeToShow = 4;
    std::string _template = "РЕКЛАМА ЧЕРЕЗ: {0}";
    engine::Ref<engine::Text> _text;
    engine::Ref<SourceAudio> _source;
    AudioDataProperty _tickSound;
    engine::Ref<AdsManager> adsManager;
    ICoroutineRunner* _coroutineRunner = nullptr;
    engine::Coroutine _showInterstitialCoroutine;
};

}  // namespace game
