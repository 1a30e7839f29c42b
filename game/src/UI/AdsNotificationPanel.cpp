/*
 * Runs a loop of wait, check and countdown that announces an interstitial before asking for it.
 * Awake() fetches the ads manager and the routine runner, Start() hands the loop to the runner,
 * and OnDestroy() stops it there. Since another object drives the loop, it reaches the panel
 * through a handle and tests that handle after each wait.
 */
#include "UI/AdsNotificationPanel.h"

#include "Ads/AdsManager.h"
#include "Audio/Core/SourceAudio.h"
#include "Audio/Utils/AudioSourceAudioExtension.h"
#include "Infrastructure/Services/AllServices.h"
#include "Infrastructure/Services/ICoroutineRunner.h"
#include "Logic/CompositeFormat.h"
#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Text.h"

namespace game {

void AdsNotificationPanel::Reflect(engine::Fields& fields) {
    fields.Field("_panel", _panel);
    fields.Field("_timeToShow", _timeToShow);
    fields.Field("_template", _template);
    fields.Field("_text", _text);
    fields.Field("_source", _source);
    fields.Field("_tickSound", _tickSound);
}

void AdsNotificationPanel::Awake() {
    adsManager = AdsManager::Instance();
    _coroutineRunner = AllServices::Container().Single<ICoroutineRunner>();
}

void AdsNotificationPanel::Start() {
    if (_coroutineRunner != nullptr) {
        _showInterstitialCoroutine =
            _coroutineRunner->StartCoroutine(ShowInterstitialCoroutine(engine::Ref<AdsNotificationPanel>(this)));
    }
}

void AdsNotificationPanel::OnDestroy() {
    if (_coroutineRunner != nullptr && _showInterstitialCoroutine.IsValid()) {
        _coroutineRunner->StopCoroutine(_showInterstitialCoroutine);
    }
    _showInterstitialCoroutine = {};
}

void AdsNotificationPanel::ClosePanel() {
    if (engine::GameObject* panel = _panel.Get(); panel != nullptr && panel->ActiveSelf()) {
        panel->SetActive(false);
    }
}

void AdsNotificationPanel::SetCounter(int counter) {
    if (engine::Text* text = _text.Get()) {
        text->SetText(CompositeFormat::Format(engine::Localization::Translate(_template), {counter}));
    }
    // Text and sound are independent: a missing label does not silence the tick.
    if (SourceAudio* source = _source.Get(); source != nullptr && _tickSound.IsSet()) {
        AudioSourceAudioExtension::PlayOneShot(*source, _tickSound);
    }
}

// Runs on the routine runner; the panel is held by handle (its OnDestroy also stops this).
engine::Routine AdsNotificationPanel::ShowInterstitialCoroutine(engine::Ref<AdsNotificationPanel> self) {
    while (self != nullptr) {
        AdsManager* ads = self->adsManager.Get();
        // A 60 s gap gives 60 / 4 = 15 s, the same as the fallback used while there is no manager.
        co_await engine::SecondsRealtime(ads == nullptr ? 15.0f : ads->DelayBeforeShowInterstitial() / 4.0f);
        // Panel or manager may have gone during the wait, so both are looked up again. `continue`
        // goes back to the loop condition, which ends the routine if the panel is gone.
        if (self == nullptr || (ads = self->adsManager.Get()) == nullptr || !ads->CanShowInterstitial()) {
            continue;
        }
        if (engine::GameObject* panel = self->_panel.Get()) {
            panel->SetActive(true);
        }
        // With 4 this shows 4, 3, 2, 1, so the request comes about 4 s after the check; zero or
        // less skips straight to it.
        for (int counter = self->_timeToShow; counter > 0; --counter) {
            self->SetCounter(counter);
            co_await engine::SecondsRealtime(1.0f);
            // Leaves the routine, not just the countdown, because the code below still uses the
            // panel.
            if (self == nullptr) {
                co_return;
            }
        }
        // The manager is looked up once more after the countdown; without it the panel still
        // closes.
        if (AdsManager* live = self->adsManager.Get()) {
            live->TryShowInterstitial();
        }
        self->ClosePanel();
    }
}

PEAKRUN_REGISTER_COMPONENT(AdsNotificationPanel);

}  // namespace game
