#pragma once
// BoostService: IBoostService with its timing on the routine runner. Each EnableJumpBoost() starts an
// independent routine: JumpBoostStarted(length) at once, then after `timeToBoostInSeconds` seconds of
// real (unscaled) time JumpBoostEnded, so a boost keeps running while the game is paused. Boosts
// started while another runs overlap: each ends on its own, and JumpBoostEnded comes once per boost.
//
// The service holds no boost state. The runner is not owned and must outlive the service (the
// start-up component lives for the whole run); so must the service outlive its running routines,
// which the bootstrap state guarantees by owning it for the run.

#include "Services/BoostService/IBoostService.h"
#include "engine/core/Routine.h"

namespace game {

class ICoroutineRunner;

class BoostService final : public IBoostService {
public:
    BoostService(ICoroutineRunner* coroutineRunner, int timeToBoostInSeconds);

    engine::Event<>& JumpBoostWant() override { return _jumpBoostWant; }
    engine::Event<int>& JumpBoostStarted() override { return _jumpBoostStarted; }
    engine::Event<>& JumpBoostEnded() override { return _jumpBoostEnded; }

    void EnableJumpBoost() override;
    void ShowNotificationPanel() override;

    int TimeToBoostInSeconds() const { return _timeToBoostInSeconds; }
    // Boosts started and not yet ended (for the state report).
    int BoostsRunning() const { return _boostsRunning; }

private:
    engine::Routine JumpBoostRoutine();

    ICoroutineRunner* _coroutineRunner;
    int _timeToBoostInSeconds;
    int _boostsRunning = 0;
    engine::Event<> _jumpBoostWant;
    engine::Event<int> _jumpBoostStarted;
    engine::Event<> _jumpBoostEnded;
};

}  // namespace game
