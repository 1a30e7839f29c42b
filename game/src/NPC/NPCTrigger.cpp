/*
 * Links a bot's collider side to its agent and root object; Agent() may return null, so callers
 * must check it.
 */
#include "NPC/NPCTrigger.h"

#include "NPC/NPCNavMeshAgent.h"
#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"

namespace game {

void NPCTrigger::Reflect(engine::Fields& fields) {
    fields.Field("_agent", _agent);
    fields.Field("_parent", _parent);
}

NPCNavMeshAgent* NPCTrigger::Agent() const {
    return _agent.Get();
}

void NPCTrigger::Disable() {
    // Deactivates the object without destroying it; an unset parent leaves the bot visible.
    if (engine::GameObject* parent = _parent.Get()) {
        parent->SetActive(false);
    }
}

PEAKRUN_REGISTER_COMPONENT(NPCTrigger);

}  // namespace game
