/*
 * Grants a skin when a countdown ends and carries the remaining time across scene changes.
 * AfterInitialized() reads the saved time, starts the timer and subscribes; updates refresh the
 * panel's text and the end buys the skin quietly. Before a scene loads, the time left is saved if
 * the skin is not yet owned, and the subscriptions are dropped. _isSubscribed guards both setup
 * and teardown, so repeating either does nothing.
 */
#include "UI/TimeSkinPanel.h"

#include <cmath>

#include "Logic/GameInformation.h"
#include "Logic/SaveLoadSystem.h"
#include "Logic/Timer.h"
#include "engine/core/Debug.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

namespace game {

PEAKRUN_REGISTER_COMPONENT(TimeSkinPanel);

void TimeSkinPanel::Reflect(engine::Fields& fields) {
    SkinPanel::Reflect(fields);
    fields.Field("_timeInMinutesToGetSkin", _timeInMinutesToGetSkin);
    fields.Field("_timer", _timer);
    fields.Field("_template", _template);
}

Timer* TimeSkinPanel::GetTimer() const {
    return _timer.Get();
}

std::string TimeSkinPanel::SkinText() const {
    const Timer* timer = _timer.Get();
    return timer != nullptr ? timer->GetCurrentTimeInFormat() : std::string();
}

bool TimeSkinPanel::CanBuySkin() const {
    const Timer* timer = _timer.Get();
    return timer != nullptr && timer->IsTimeEnded() && GetGameObject().ActiveInHierarchy();
}

void TimeSkinPanel::AfterInitialized() {
    Timer* timer = _timer.Get();
    const TimeHelper left =
        SaveLoadSystem::TimeSkinPanelTimeLeftCount(SkinNumber, TimeHelper(_timeInMinutesToGetSkin, 0));
    // The _isSubscribed test keeps a repeated setup from restarting a running countdown and adding
    // the handlers twice.
    if (timer == nullptr || left.AllSeconds() <= 0 || _isSubscribed) {
        return;
    }
    timer->Run(left, _template);
    timer->TimeEnded().Add(this, &TimeSkinPanel::OnTimeEnded);
    timer->TimeUpdated().Add(this, &TimeSkinPanel::UpdateTime);
    GameInformation::BeforeSceneLoaded.Add(this, &TimeSkinPanel::OnBeforeSceneLoaded);
    _subscribedTimer = timer;
    _isSubscribed = true;
}

void TimeSkinPanel::UpdateTime(const std::string& time) {
    UpdateText(time);
}

void TimeSkinPanel::OnTimeEnded() {
    // CanBuySkin() is not asked on this path; its active-in-hierarchy test would refuse a panel
    // that is hidden when the time runs out.
    BuySkinQuietly();
}

void TimeSkinPanel::OnBeforeSceneLoaded() {
    if (!_isSubscribed) {
        return;
    }
    Timer* timer = _timer.Get();
    const float secondsLeft = timer != nullptr ? timer->CurrentTimeInSeconds() : 0.0f;
    engine::Debug::Log("_timer.GetCurrentTime() " + std::to_string(secondsLeft));
    engine::Debug::Log(std::string("IsSkinPurchased ") + (IsSkinPurchased() ? "True" : "False"));
    if (!IsSkinPurchased()) {
        // The fraction of a second is dropped before splitting: 125.9 seconds becomes 125, saved
        // as 2 minutes and 5 seconds.
        const long whole = static_cast<long>(std::trunc(secondsLeft));
        SaveLoadSystem::TimeSkinPanelTimeLeft(SkinNumber, TimeHelper(static_cast<int>(whole / 60),
                                                                     static_cast<int>(whole % 60)));
    }
    Unsubscribe();
}

TimeSkinPanel::~TimeSkinPanel() {
    Unsubscribe();
}

void TimeSkinPanel::OnPanelDestroyed() {
    Unsubscribe();
}

void TimeSkinPanel::Unsubscribe() {
    if (!_isSubscribed) {
        return;
    }
    _isSubscribed = false;
    // This event belongs to GameInformation, not to the timer, so it is released even when the
    // timer is gone or replaced.
    GameInformation::BeforeSceneLoaded.Remove(this, &TimeSkinPanel::OnBeforeSceneLoaded);
    if (_subscribedTimer != nullptr && _timer.Get() == _subscribedTimer) {
        _subscribedTimer->TimeEnded().Remove(this, &TimeSkinPanel::OnTimeEnded);
        _subscribedTimer->TimeUpdated().Remove(this, &TimeSkinPanel::UpdateTime);
    }
    _subscribedTimer = nullptr;
}

}  // namespace game
