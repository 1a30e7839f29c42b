/*
 * Registers the bot-enter trigger as a component; its behaviour comes from the template.
 */
#include "Logic/NPCTriggerEnter.h"

#include "engine/core/TypeRegistry.h"

namespace game {
PEAKRUN_REGISTER_COMPONENT(NPCTriggerEnter);
}  // namespace game
