#pragma once
// IBoostService: the rewarded jump boost. The service owns the boost's timing and announces it; the
// hero's mover switches its jump multiplier on JumpBoostStarted and off on JumpBoostEnded, the offer
// panel opens on JumpBoostWant. Registered once by the bootstrap state and kept for the whole run.

#include "Infrastructure/Services/IService.h"
#include "engine/core/Event.h"

namespace game {

class IBoostService : public IService {
public:
    // Someone (a jump-boost pad) asks for the offer to be shown.
    virtual engine::Event<>& JumpBoostWant() = 0;
    // A boost began; the argument is its length in seconds.
    virtual engine::Event<int>& JumpBoostStarted() = 0;
    // A boost ran out (once per boost started, also when boosts overlap).
    virtual engine::Event<>& JumpBoostEnded() = 0;

    // Starts one boost: JumpBoostStarted now, JumpBoostEnded after the boost length in real time.
    virtual void EnableJumpBoost() = 0;
    // Raises JumpBoostWant when anyone listens.
    virtual void ShowNotificationPanel() = 0;
};

}  // namespace game
