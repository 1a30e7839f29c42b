#pragma once
// EnableOnPlatforms: when created, activates its own object (on every platform this game runs on:
// the phone and desktop). No fields.

#include "engine/core/Behaviour.h"

namespace game {

class EnableOnPlatforms : public engine::Behaviour {
protected:
    void Awake() override;
};

}  // namespace game
