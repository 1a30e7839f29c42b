/*
 * Records a finished level in the save: finishing level 4 offers 5 as the maximum reached.
 */
#include "Logic/FinishTrigger.h"

#include "Logic/SaveLoadSystem.h"
#include "engine/core/TypeRegistry.h"

namespace game {

void FinishTrigger::BeforeTriggered() {
    SaveLoadSystem::TrySaveMaxReachedLevel(CurrentLevelNumber() + 1);
    SaveLoadSystem::SaveCurrentSavePointIndex(0);
}

PEAKRUN_REGISTER_COMPONENT(FinishTrigger);

}  // namespace game
