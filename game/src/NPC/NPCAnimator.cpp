/*
 * Turns the events of the link mover and the agent into two animator parameters. Awake subscribes,
 * Start sets the opening state, and from then on each event handler writes one parameter.
 * OnDestroy takes the same handlers off again.
 */
#include "NPC/NPCAnimator.h"

#include "NPC/AgentLinkMover.h"
#include "NPC/NPCNavMeshAgent.h"
#include "engine/anim/Animator.h"
#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"

namespace game {

// Hashed once for the whole class, so the handlers pass an int and not a string.
const int NPCAnimator::Speed = engine::Animator::StringToHash("Speed");
const int NPCAnimator::Grounded = engine::Animator::StringToHash("Grounded");

void NPCAnimator::Reflect(engine::Fields& fields) {
    fields.Field("_animator", _animator);
    fields.Field("_agent", _agent);
    fields.Field("_mover", _mover);
}

void NPCAnimator::Awake() {
    if (AgentLinkMover* mover = _mover.Get()) {
        mover->StartJump().Add(this, &NPCAnimator::OnStartJump);
        mover->EndJump().Add(this, &NPCAnimator::OnEndJump);
        // Kept apart from _mover, which is a reflected field; _subscribedAgent does the same for
        // _agent.
        _subscribedMover = mover;
    }
    if (NPCNavMeshAgent* agent = _agent.Get()) {
        agent->Stopped().Add(this, &NPCAnimator::OnStopped);
        agent->Moved().Add(this, &NPCAnimator::OnMoved);
        _subscribedAgent = agent;
    }
}

void NPCAnimator::Start() {
    // The first Moved comes only after a first stop, and EndJump only after a leap, so the
    // walking, grounded state is set by hand here.
    OnMoved();
    OnEndJump();
}

void NPCAnimator::OnDestroy() {
    // A null reference here means nothing was subscribed or the object is already gone; either way
    // there is nothing to remove.
    if (AgentLinkMover* mover = _subscribedMover.Get()) {
        mover->StartJump().Remove(this, &NPCAnimator::OnStartJump);
        mover->EndJump().Remove(this, &NPCAnimator::OnEndJump);
    }
    if (NPCNavMeshAgent* agent = _subscribedAgent.Get()) {
        agent->Stopped().Remove(this, &NPCAnimator::OnStopped);
        agent->Moved().Remove(this, &NPCAnimator::OnMoved);
    }
}

void NPCAnimator::OnStartJump() {
    if (engine::Animator* animator = _animator.Get()) {
        animator->SetBool(Grounded, false);
    }
}

void NPCAnimator::OnEndJump() {
    if (engine::Animator* animator = _animator.Get()) {
        animator->SetBool(Grounded, true);
    }
}

void NPCAnimator::OnStopped() {
    if (engine::Animator* animator = _animator.Get()) {
        animator->SetFloat(Speed, 0.0f);
    }
}

void NPCAnimator::OnMoved() {
    if (engine::Animator* animator = _animator.Get()) {
        // A fixed value for walking, not the speed drawn for the agent.
        animator->SetFloat(Speed, 2.0f);
    }
}

PEAKRUN_REGISTER_COMPONENT(NPCAnimator);

}  // namespace game
