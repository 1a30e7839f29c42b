/*
 * Makes one draw from the linked chance each time a bot enters and, on a hit, swaps the bot's
 * movement point for the position of _point.
 */
#include "NPC/JumpDownPointTrigger.h"

#include "NPC/NPCNavMeshAgent.h"
#include "NPC/NPCTrigger.h"
#include "NPC/NavMeshLinkJumpDown.h"
#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"

namespace game {

void JumpDownPointTrigger::Reflect(engine::Fields& fields) {
    PointTrigger::Reflect(fields);
    fields.Field("_point", _point);
    fields.Field("_jumpDown", _jumpDown);
}

void JumpDownPointTrigger::OnEnter(NPCTrigger& npcTrigger) {
    const NavMeshLinkJumpDown* jumpDown = _jumpDown.Get();
    const engine::Transform* point = _point.Get();
    NPCNavMeshAgent* agent = npcTrigger.Agent();
    // With a reference unset or gone, no draw is made and the bot keeps its present course.
    if (jumpDown == nullptr || point == nullptr || agent == nullptr) {
        return;
    }
    if (jumpDown->NeedJumpDown()) {
        agent->SetMovementPoint(point->Position());
    }
}

PEAKRUN_REGISTER_COMPONENT(JumpDownPointTrigger);

}  // namespace game
