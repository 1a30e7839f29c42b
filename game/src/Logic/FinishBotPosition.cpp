#include "Logic/FinishBotPosition.h"

#include "engine/core/TypeRegistry.h"

namespace game {
PEAKRUN_REGISTER_COMPONENT(FinishBotPosition);
}  // namespace game
