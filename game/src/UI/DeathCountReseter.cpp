/*
 * Clears the stored death count once, when the component starts.
 */
#include "UI/DeathCountReseter.h"

#include "Logic/SaveLoadSystem.h"
#include "engine/core/TypeRegistry.h"

namespace game {

PEAKRUN_REGISTER_COMPONENT(DeathCountReseter);

void DeathCountReseter::Start() {
    SaveLoadSystem::ResetDeathCount();
}

}  // namespace game
