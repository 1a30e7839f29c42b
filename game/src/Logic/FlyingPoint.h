#pragma once
// FlyingPoint: a waypoint of a FlyingPlatform; its world position is the waypoint. Place it as an
// object of its own, not below the platform, or it travels with it.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics/BoxCollider.h"

namespace game {

class FlyingPoint : public engine::Behaviour {
public:
    void Reflect(engine::Fields& fields) override;

private:
    // The platform's outline drawn at the waypoint while authoring; not read in play.
    engine::Ref<engine::BoxCollider> _platform;
};

}  // namespace game
