/*
 * Registers VignetteSetting with the engine's type registry as a component.
 */
#include "Hero/VignetteSetting.h"

#include "engine/core/TypeRegistry.h"

namespace game {
PEAKRUN_REGISTER_COMPONENT(VignetteSetting);
}  // namespace game
