/*
 * Registers the enter trigger as a component in the type registry.
 */
#include "Logic/CharacterControllerEnterTrigger.h"

#include "engine/core/TypeRegistry.h"

namespace game {
PEAKRUN_REGISTER_COMPONENT(CharacterControllerEnterTrigger);
}  // namespace game
