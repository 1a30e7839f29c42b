/*
 * Holds the game still while an offer is open and settles the offer through two separate
 * callbacks. After Yes the panel stays open: OnRewardWatched closes it and starts the boost, while
 * OnResumeGame restores only the time scale. The time scale and the cursor lock are shared by the
 * whole game, so opening and closing go through SetActivePanel, which changes them together with
 * the panel.
 */
#include "UI/BoostPanel.h"

#include "Ads/AdsManager.h"
#include "Infrastructure/Services/AllServices.h"
#include "Logic/GameInformation.h"
#include "Services/BoostService/IBoostService.h"
#include "Web/AdsPauser.h"
#include "engine/core/Fields.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"

namespace game {

void BoostPanel::Reflect(engine::Fields& fields) {
    fields.Field("_panel", _panel);
    fields.Field("_no", _no);
    fields.Field("_yes", _yes);
}

void BoostPanel::Awake() {
    _boostService = AllServices::Container().Single<IBoostService>();
    if (_boostService != nullptr) {
        _boostService->JumpBoostWant().Add(this, &BoostPanel::OnJumpBoostWant);
    }
    if (engine::Button* yes = _yes.Get()) {
        yes->OnClick().Add(this, &BoostPanel::OnYes);
    }
    if (engine::Button* no = _no.Get()) {
        no->OnClick().Add(this, &BoostPanel::OnNo);
    }
}

void BoostPanel::OnDestroy() {
    if (_boostService != nullptr) {
        _boostService->JumpBoostWant().Remove(this, &BoostPanel::OnJumpBoostWant);
    }
    if (engine::Button* yes = _yes.Get()) {
        yes->OnClick().Remove(this, &BoostPanel::OnYes);
    }
    if (engine::Button* no = _no.Get()) {
        no->OnClick().Remove(this, &BoostPanel::OnNo);
    }
    // The pauser outlives the level: drop what a Yes without an advert left waiting there.
    if (AdsPauser* pauser = AdsPauser::Instance()) {
        pauser->ResumeGame().RemoveAll(this);
    }
}

bool BoostPanel::IsOpen() const {
    engine::GameObject* panel = _panel.Get();
    return panel != nullptr && panel->ActiveSelf();
}

void BoostPanel::SetActivePanel(bool open) {
    // The in-game lobby panel may not be toggled while the offer is open; it joins here once the
    // lobby's panel is in the game.
    if (engine::GameObject* panel = _panel.Get()) {
        panel->SetActive(open);
    }
    // Runs even when _panel is unset. Closing sets the scale to 1 and locks the cursor, whatever
    // they were before the offer opened.
    engine::Time::SetTimeScale(open ? 0.0f : 1.0f);
    GameInformation::LockCursor(!open);
}

void BoostPanel::OnNo() {
    SetActivePanel(false);
}

void BoostPanel::OnYes() {
    if (AdsPauser* pauser = AdsPauser::Instance()) {
        // Subscribed before the advert is requested, so a resume raised during the request itself
        // is not missed.
        pauser->ResumeGame().Add(this, &BoostPanel::OnResumeGame);
    }
    if (AdsManager* ads = AdsManager::Instance()) {
        ads->WatchRewardAdAndGetReward(AdsManager::RewardFor(this, &BoostPanel::OnRewardWatched), "just watch");
    }
}

void BoostPanel::OnRewardWatched(bool success) {
    // An advert that earns no reward leaves the panel open, so the player can still press Yes
    // again or No.
    if (!success) {
        return;
    }
    SetActivePanel(false);
    if (_boostService != nullptr) {
        _boostService->EnableJumpBoost();
    }
}

void BoostPanel::OnResumeGame() {
    if (AdsPauser* pauser = AdsPauser::Instance()) {
        // The subscription serves one advert: left in place, it would force the time scale to 1
        // after later adverts that have nothing to do with this offer.
        pauser->ResumeGame().Remove(this, &BoostPanel::OnResumeGame);
    }
    engine::Time::SetTimeScale(1.0f);
}

PEAKRUN_REGISTER_COMPONENT(BoostPanel);

}  // namespace game
