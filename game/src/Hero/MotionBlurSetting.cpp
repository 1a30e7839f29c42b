/*
 * Registers the motion blur marker as a component, without further logic.
 */
#include "Hero/MotionBlurSetting.h"

#include "engine/core/TypeRegistry.h"

namespace game {
PEAKRUN_REGISTER_COMPONENT(MotionBlurSetting);
}  // namespace game
