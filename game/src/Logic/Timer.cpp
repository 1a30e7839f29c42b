/*
 * Counts down in a routine on the shared runner, while the Timer object holds the remaining time
 * and the events. Run resets that state and starts TimeCoroutine, which lowers the time and
 * publishes it through UpdateTimer. The run number ties a routine to the Run that started it, so a
 * listener may call Run again from inside an event.
 */
#include "Logic/Timer.h"

#include <algorithm>
#include <cmath>

#include "Infrastructure/Services/AllServices.h"
#include "Infrastructure/Services/ICoroutineRunner.h"
#include "Logic/CompositeFormat.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"

namespace game {

void Timer::Run(TimeHelper timeHelperInMinutes, std::string templateText) {
    // The old routine must stop before the state below is reset, or two routines would lower the
    // same remaining time.
    StopCountdown();
    _timeEnded = false;
    _template = std::move(templateText);
    std::int64_t seconds = timeHelperInMinutes.AllSeconds();
    if (seconds < 0 || seconds > MaxSeconds) {
        const std::int64_t fallback = seconds < 0 ? 0 : MaxSeconds;
        engine::Debug::LogError("Timer on \"" + GetGameObject().Name() + "\": a countdown of " + std::to_string(seconds) +
                                " s is out of range; counting down from " + std::to_string(fallback) + " s");
        seconds = fallback;
    }
    _currentTimeInSeconds = static_cast<float>(seconds);
    GetTransform().SetParent(nullptr);
    _coroutineRunner = AllServices::Container().Single<ICoroutineRunner>();
    if (_coroutineRunner == nullptr) {
        engine::Debug::LogError("Timer on \"" + GetGameObject().Name() + "\": no routine runner is registered; "
                                "the countdown does not run");
        return;
    }
    // The number is raised before it is passed, so the new routine matches _runNumber and an older
    // one no longer does.
    _timeCoroutine = _coroutineRunner->StartCoroutine(TimeCoroutine(engine::Ref<Timer>(this), ++_runNumber));
}

// 125.9 s becomes 125 whole seconds, giving 2 minutes and 5 seconds.
TimeHelper Timer::GetTime(float currentTimeInSeconds) {
    const auto whole = static_cast<std::int64_t>(currentTimeInSeconds);  // truncated, as the display shows it
    return TimeHelper(static_cast<int>(whole / 60), static_cast<int>(whole % 60));
}

std::string Timer::GetCurrentTimeInFormat() const {
    const TimeHelper time = GetCurrentTime();
    return CompositeFormat::Format(_template, {time.Minutes, time.Seconds});
}

void Timer::UpdateTimer() {
    // Spares the formatting when nobody listens.
    if (_timeUpdated.HasSubscribers()) {
        _timeUpdated.Invoke(GetCurrentTimeInFormat());
    }
}

// Runs on the routine runner, which outlives the timer: the timer is held by handle and the routine
// ends when it is gone (its OnDestroy also stops it).
engine::Routine Timer::TimeCoroutine(engine::Ref<Timer> timer, int runNumber) {
    if (timer == nullptr || timer->_timeEnded) {
        co_return;
    }
    // Each tick is due a whole number of seconds after the start, so late frames do not add up.
    const double start = engine::Time::UnscaledTime();
    for (int tick = 1;; ++tick) {
        // Waits for what is left until this tick: if tick 3 is awaited 2.2 s after the start, the
        // wait is 0.8 s.
        co_await engine::SecondsRealtime(static_cast<float>(start + tick - engine::Time::UnscaledTime()));
        Timer* live = timer.Get();
        if (live == nullptr) {
            co_return;
        }
        live->_currentTimeInSeconds = std::max(0.0f, live->_currentTimeInSeconds - 1.0f);
        live->UpdateTimer();
        if (timer == nullptr || live->_runNumber != runNumber) {
            co_return;  // a listener destroyed the timer or ran it again
        }
        // From 3 s, tick 1 leaves 2 and tick 2 leaves 1, which drops to 0 here. A start of 0 or 1
        // gets here on the first tick and publishes 0 twice.
        if (live->_currentTimeInSeconds <= 1.0f) {
            live->_currentTimeInSeconds = 0.0f;
            live->UpdateTimer();
            // Set before TimeEnded is raised, so that listeners see a finished timer and a Run
            // called from one is not overwritten afterwards.
            live->_timeEnded = true;
            live->_timeCoroutine = {};
            if (live->_timeEndedEvent.HasSubscribers()) {
                live->_timeEndedEvent.Invoke();
            }
            co_return;
        }
    }
}

void Timer::StopCountdown() {
    if (_timeCoroutine.IsValid() && _coroutineRunner != nullptr) {
        _coroutineRunner->StopCoroutine(_timeCoroutine);
    }
    _timeCoroutine = {};
}

void Timer::OnDestroy() {
    StopCountdown();
}

PEAKRUN_REGISTER_COMPONENT(Timer);

}  // namespace game
