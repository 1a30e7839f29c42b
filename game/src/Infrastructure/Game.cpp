/*
 * Builds the scene loader and then the state machine that works with it; the owner enters the
 * first state afterwards through StateMachine.
 */
#include "Infrastructure/Game.h"

#include "Infrastructure/Services/AllServices.h"
#include "NPC/AllNPCInformation.h"
#include "NPC/NPCSpawnInformation.h"
#include "StaticData/GetNextStringList.h"

namespace game {

Game::Game(ICoroutineRunner* coroutineRunner, LoadingCurtain* loadingCurtain, int timeToBoostInSeconds,
           std::shared_ptr<GetNextStringList> phrases, std::shared_ptr<NPCSpawnInformation> spawnInformation,
           std::shared_ptr<AllNPCInformation> npcInformation)
    : _sceneLoader(std::make_unique<SceneLoader>(coroutineRunner)) {
    // The loader must exist by this point, because it is dereferenced here. The shared assets are
    // moved on, so Game itself keeps no share of them.
    StateMachine = std::make_unique<GameStateMachine>(
        *_sceneLoader, loadingCurtain, AllServices::Container(), coroutineRunner, timeToBoostInSeconds,
        std::move(phrases), std::move(spawnInformation), std::move(npcInformation));
}

}  // namespace game
