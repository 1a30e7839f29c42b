/*
 * Registers the chromatic aberration setting as a component in the type registry.
 */
#include "Hero/ChromaticAberrationSetting.h"

#include "engine/core/TypeRegistry.h"

namespace game {
PEAKRUN_REGISTER_COMPONENT(ChromaticAberrationSetting);
}  // namespace game
