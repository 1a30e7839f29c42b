/*
 * Disables bots that reach the goal volume; a collider counts as a bot when an NPCTrigger is found
 * on its object.
 */
#include "Logic/FinishBotPosition.h"

#include "NPC/NPCTrigger.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"

namespace game {

void FinishBotPosition::OnTriggerEnter(engine::Collider& other) {
    if (NPCTrigger* bot = other.GetGameObject().GetComponent<NPCTrigger>()) {
        bot->Disable();
    }
}

PEAKRUN_REGISTER_COMPONENT(FinishBotPosition);

}  // namespace game
