#include "NPC/NPCTrigger.h"

#include "engine/core/TypeRegistry.h"

namespace game {

void NPCTrigger::Disable() {
    SetEnabled(false);
}

PEAKRUN_REGISTER_COMPONENT(NPCTrigger);

}  // namespace game
