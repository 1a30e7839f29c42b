/*
 * Registers the stay trigger as a component in the type registry.
 */
#include "Logic/CharacterControllerStay.h"

#include "engine/core/TypeRegistry.h"

namespace game {
PEAKRUN_REGISTER_COMPONENT(CharacterControllerStay);
}  // namespace game
