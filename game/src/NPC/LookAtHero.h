#pragma once
// LookAtHero: on labels and bubbles over bots; after all per-frame updates it turns its object so its
// forward axis points at the main camera (found once, when created; none: it stays as it is).

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace game {

class LookAtHero : public engine::Behaviour {
protected:
    void Awake() override;
    void LateUpdate() override;

private:
    engine::Ref<engine::Transform> _target;
};

}  // namespace game
