/*
 * Steers an entering bot back to the finish it stored when initialised; a trigger without an agent
 * is ignored.
 */
#include "NPC/GoUpPointTrigger.h"

#include "NPC/NPCNavMeshAgent.h"
#include "NPC/NPCTrigger.h"
#include "engine/core/TypeRegistry.h"

namespace game {

void GoUpPointTrigger::OnEnter(NPCTrigger& npcTrigger) {
    if (NPCNavMeshAgent* agent = npcTrigger.Agent()) {
        agent->SetMovementPoint(agent->FinishPosition());
    }
}

PEAKRUN_REGISTER_COMPONENT(GoUpPointTrigger);

}  // namespace game
