#pragma once
// Timer: a reusable real-time countdown. Run(time, template) starts it (or starts it again, dropping
// the old countdown): every second of real time the remaining time drops by one and TimeUpdated
// carries it as text (the template with {0} = whole minutes and {1} = whole seconds, see
// CompositeFormat); once one second or less remains it becomes 0, is published again, and TimeEnded
// follows. So a countdown of N s (N >= 2) ends N - 1 s after Run, publishing 1 s and 0 s in one step;
// nothing is published at the start.
//
// The countdown runs on the game's routine runner (it keeps counting while the game is paused) and
// is stopped when the timer is destroyed. Run detaches the timer's object from its parent. A
// negative countdown counts from 0, one above 100 hours from 100 hours (logged once each); the
// remaining time never goes below 0.

#include <cstdint>
#include <string>

#include "Logic/TimeHelper.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace game {

class ICoroutineRunner;

class Timer : public engine::Behaviour {
public:
    static constexpr std::int64_t MaxSeconds = 100 * 3600;

    void Run(TimeHelper timeHelperInMinutes, std::string templateText);

    std::string GetCurrentTimeInFormat() const;
    TimeHelper GetCurrentTime() const { return GetTime(_currentTimeInSeconds); }
    static TimeHelper GetTime(float currentTimeInSeconds);
    void UpdateTimer();

    bool IsTimeEnded() const { return _timeEnded; }
    bool IsRunning() const { return _timeCoroutine.IsValid(); }
    float CurrentTimeInSeconds() const { return _currentTimeInSeconds; }

    engine::Event<const std::string&>& TimeUpdated() { return _timeUpdated; }
    engine::Event<>& TimeEnded() { return _timeEndedEvent; }

protected:
    void OnDestroy() override;

private:
    static engine::Routine TimeCoroutine(engine::Ref<Timer> timer, int runNumber);
    void StopCountdown();

    float _currentTimeInSeconds = 0.0f;
    bool _timeEnded = false;
    std::string _template;
    ICoroutineRunner* _coroutineRunner = nullptr;
    engine::Coroutine _timeCoroutine;
    int _runNumber = 0;  // which Run the running countdown belongs to
    engine::Event<const std::string&> _timeUpdated;
    engine::Event<> _timeEndedEvent;
};

}  // namespace game
