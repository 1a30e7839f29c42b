/*
 * Connects the boost service's start event to a Timer and a text element. Starting a boost runs
 * the Timer, whose updates fill the text and whose end hides the panel and drops the Timer's
 * listeners. The service subscription lasts from Awake to OnDestroy, while the Timer's begins with
 * a boost.
 */
#include "UI/BoostTimer.h"

#include "Infrastructure/Services/AllServices.h"
#include "Logic/Timer.h"
#include "Services/BoostService/IBoostService.h"
#include "engine/core/Debug.h"
#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Text.h"

namespace game {

void BoostTimer::Reflect(engine::Fields& fields) {
    fields.Field("_panel", _panel);
    fields.Field("_timer", _timer);
    fields.Field("_template", _template);
    fields.Field("_text", _text);
}

void BoostTimer::Awake() {
    _boostService = AllServices::Container().Single<IBoostService>();
    if (_boostService != nullptr) {
        _boostService->JumpBoostStarted().Add(this, &BoostTimer::OnJumpBoostStarted);
    }
}

void BoostTimer::OnDestroy() {
    if (_boostService != nullptr) {
        _boostService->JumpBoostStarted().Remove(this, &BoostTimer::OnJumpBoostStarted);
    }
    StopListeningToTimer();
}

void BoostTimer::OnJumpBoostStarted(int seconds) {
    engine::Debug::Log("boost timer");
    if (engine::GameObject* panel = _panel.Get()) {
        panel->SetActive(true);
    }
    Timer* timer = _timer.Get();
    if (timer == nullptr) {
        return;
    }
    // Whole minutes and the remainder: 90 seconds gives 1 and 30, which the default template
    // writes as "01:30", and 45 seconds gives 0 and 45.
    timer->Run(TimeHelper(seconds / 60, seconds % 60), _template);
    OnTimeUpdated(timer->GetCurrentTimeInFormat());  // the full length, until the first tick
    timer->TimeUpdated().Add(this, &BoostTimer::OnTimeUpdated);
    timer->TimeEnded().Add(this, &BoostTimer::OnTimeEnded);
}

void BoostTimer::OnTimeUpdated(const std::string& text) {
    if (engine::Text* element = _text.Get()) {
        element->SetText(text);
    }
}

void BoostTimer::OnTimeEnded() {
    if (engine::GameObject* panel = _panel.Get()) {
        panel->SetActive(false);
    }
    StopListeningToTimer();
}

// RemoveAll drops every listener this object holds on the Timer, however many starts added them.
// OnDestroy needs it too, because a boost may still be counting down then.
void BoostTimer::StopListeningToTimer() {
    if (Timer* timer = _timer.Get()) {
        timer->TimeUpdated().RemoveAll(this);
        timer->TimeEnded().RemoveAll(this);
    }
}

PEAKRUN_REGISTER_COMPONENT(BoostTimer);

}  // namespace game
