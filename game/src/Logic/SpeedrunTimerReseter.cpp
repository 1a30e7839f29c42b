/*
 * Stores the zero in Start; a clock already started keeps the time it read.
 */
#include "Logic/SpeedrunTimerReseter.h"

#include "Logic/SaveLoadSystem.h"
#include "engine/core/TypeRegistry.h"

namespace game {

void SpeedrunTimerReseter::Start() {
    SaveLoadSystem::SaveSpeedrunTime(0.0f);
}

PEAKRUN_REGISTER_COMPONENT(SpeedrunTimerReseter);

}  // namespace game
