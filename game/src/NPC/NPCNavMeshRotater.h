#pragma once
// NPCNavMeshRotater: on the bot's visible model. After all per-frame updates it puts the model where
// the navigation agent stands and turns it, smoothly, about the vertical axis alone towards the way
// the bot is heading (NPCNavMeshAgent::RotationVector); with no heading it keeps its facing. The
// model never tilts, also on sloped links.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class NPCNavMeshAgent;

class NPCNavMeshRotater : public engine::Behaviour {
public:
    void Reflect(engine::Fields& fields) override;

protected:
    void LateUpdate() override;

private:
    engine::Ref<NPCNavMeshAgent> _agent;
    float _rotationSpeed = 6.0f;
};

}  // namespace game
