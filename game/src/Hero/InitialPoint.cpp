/*
 * Registers the start marker as a component; it has no logic.
 */
#include "Hero/InitialPoint.h"

#include "engine/core/TypeRegistry.h"

namespace game {
PEAKRUN_REGISTER_COMPONENT(InitialPoint);
}  // namespace game
