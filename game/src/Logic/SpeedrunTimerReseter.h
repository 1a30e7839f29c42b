#pragma once
// SpeedrunTimerReseter: starts a new speed run. On its first frame it saves a run time of 0, so every
// speed-run clock created afterwards counts from zero.

#include "engine/core/Behaviour.h"

namespace game {

class SpeedrunTimerReseter : public engine::Behaviour {
protected:
    void Start() override;
};

}  // namespace game
