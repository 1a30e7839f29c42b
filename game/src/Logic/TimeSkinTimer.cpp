/*
 * Registers TimeSkinTimer so that scene data can name it.
 */
#include "Logic/TimeSkinTimer.h"

#include "engine/core/TypeRegistry.h"

namespace game {

PEAKRUN_REGISTER_COMPONENT(TimeSkinTimer);

}  // namespace game
