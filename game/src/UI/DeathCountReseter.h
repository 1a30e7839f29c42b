#pragma once
// DeathCountReseter: on its first frame resets the death count (SaveLoadSystem::ResetDeathCount:
// the count becomes 0 and DeathCountChanged is raised with 0). No fields.

#include "engine/core/Behaviour.h"

namespace game {

class DeathCountReseter : public engine::Behaviour {
protected:
    void Start() override;
};

}  // namespace game
