#pragma once
// NPCAnimator: drives the bot's animation from its run: "Speed" 2 while it walks and 0 while it
// stands in a stop, "Grounded" false from the start of a leap to its end.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
}

namespace game {

class AgentLinkMover;
class NPCNavMeshAgent;

class NPCAnimator : public engine::Behaviour {
public:
    void Reflect(engine::Fields& fields) override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnStartJump();
    void OnEndJump();
    void OnStopped();
    void OnMoved();

    static const int Speed;
    static const int Grounded;

    engine::Ref<engine::Animator> _animator;
    engine::Ref<NPCNavMeshAgent> _agent;
    engine::Ref<AgentLinkMover> _mover;
    // What Awake subscribed to, so OnDestroy undoes exactly that even if a reference went null.
    engine::Ref<NPCNavMeshAgent> _subscribedAgent;
    engine::Ref<AgentLinkMover> _subscribedMover;
};

}  // namespace game
