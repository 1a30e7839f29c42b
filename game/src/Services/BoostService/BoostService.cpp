#include "Services/BoostService/BoostService.h"

#include "Infrastructure/Services/ICoroutineRunner.h"
#include "engine/core/Debug.h"

namespace game {

BoostService::BoostService(ICoroutineRunner* coroutineRunner, int timeToBoostInSeconds)
    : _coroutineRunner(coroutineRunner), _timeToBoostInSeconds(timeToBoostInSeconds) {}

void BoostService::EnableJumpBoost() {
    if (_coroutineRunner == nullptr) {
        engine::Debug::LogError("BoostService: no routine runner was given; the jump boost cannot start");
        return;
    }
    _coroutineRunner->StartCoroutine(JumpBoostRoutine());
}

void BoostService::ShowNotificationPanel() {
    if (_jumpBoostWant.HasSubscribers()) {
        _jumpBoostWant.Invoke();
    }
}

// Runs on the start-up component, which outlives every scene; `this` is the bootstrap state's service,
// which lives as long as that component's game does.
engine::Routine BoostService::JumpBoostRoutine() {
    const int seconds = _timeToBoostInSeconds;
    ++_boostsRunning;
    if (_jumpBoostStarted.HasSubscribers()) {
        _jumpBoostStarted.Invoke(seconds);
    }
    co_await engine::SecondsRealtime(static_cast<float>(seconds));
    --_boostsRunning;
    if (_jumpBoostEnded.HasSubscribers()) {
        _jumpBoostEnded.Invoke();
    }
}

}  // namespace game
