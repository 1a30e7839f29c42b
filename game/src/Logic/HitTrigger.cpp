/*
 * Counts a death and picks the scene to load, normally the one being played.
 */
#include "Logic/HitTrigger.h"

#include "Logic/Constant.h"
#include "Logic/SaveLoadSystem.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TypeRegistry.h"

namespace game {

int HitTrigger::NextSceneIndex() const {
    const int index = engine::SceneManager::ActiveScene().BuildIndex();
    // With 5 scenes, index 4 gives 5 > 5, which is false, so the scene stays; index 5 would go to
    // the lobby.
    return index + 1 > engine::SceneManager::SceneCountInBuildSettings() ? Constant::LobbyBuildIndex : index;
}

void HitTrigger::BeforeTriggered() {
    SaveLoadSystem::AddDeathCount();
}

PEAKRUN_REGISTER_COMPONENT(HitTrigger);

}  // namespace game
