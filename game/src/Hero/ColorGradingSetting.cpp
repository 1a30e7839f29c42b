/*
 * Registers the colour grading setting as a component in the type registry.
 */
#include "Hero/ColorGradingSetting.h"

#include "engine/core/TypeRegistry.h"

namespace game {
PEAKRUN_REGISTER_COMPONENT(ColorGradingSetting);
}  // namespace game
