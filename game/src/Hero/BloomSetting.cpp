/*
 * Registers the bloom setting as a component in the type registry.
 */
#include "Hero/BloomSetting.h"

#include "engine/core/TypeRegistry.h"

namespace game {
PEAKRUN_REGISTER_COMPONENT(BloomSetting);
}  // namespace game
