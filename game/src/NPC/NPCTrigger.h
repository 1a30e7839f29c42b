#pragma once
// NPCTrigger: the part of a bot that touches the course's trigger volumes (NPCTriggerEnter looks for
// it on the touching collider's object). It knows the bot's will (Agent) and its root object.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

class NPCNavMeshAgent;

class NPCTrigger : public engine::Behaviour {
public:
    NPCNavMeshAgent* Agent() const;
    // Hides the whole bot (its root object): it has finished its run.
    void Disable();

    void Reflect(engine::Fields& fields) override;

private:
    engine::Ref<NPCNavMeshAgent> _agent;
    engine::Ref<engine::GameObject> _parent;
};

}  // namespace game
