/*
 * Follows the agent's position exactly but its heading gradually. It runs in LateUpdate so that it
 * reads the agent after the frame's updates.
 */
#include "NPC/NPCNavMeshRotater.h"

#include "NPC/NPCNavMeshAgent.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"

namespace game {

void NPCNavMeshRotater::Reflect(engine::Fields& fields) {
    fields.Field("_agent", _agent);
    fields.Field("_rotationSpeed", _rotationSpeed);
}

void NPCNavMeshRotater::LateUpdate() {
    NPCNavMeshAgent* agent = _agent.Get();
    if (agent == nullptr) {
        return;
    }
    engine::Transform& transform = GetTransform();
    // Comes before the heading check, so the model follows even when it has no new way to face.
    transform.SetPosition(agent->GetTransform().Position());
    const engine::Quaternion heading = agent->RotationVector();
    // A dot product near 1 means the heading is practically the identity, which RotationVector
    // returns for "no heading".
    if (engine::Quaternion::Dot(heading, engine::Quaternion::Identity()) > 0.999999f) {
        return;
    }
    const engine::Quaternion yawOnly = engine::Quaternion::Euler(0.0f, heading.EulerAngles().y, 0.0f);
    // Each frame covers a share of the turn that is left: at 60 frames a second and speed 6 that
    // is 1/60 * 6 = 0.1, a tenth.
    transform.SetRotation(
        engine::Quaternion::Lerp(transform.Rotation(), yawOnly, engine::Time::DeltaTime() * _rotationSpeed));
}

PEAKRUN_REGISTER_COMPONENT(NPCNavMeshRotater);

}  // namespace game
