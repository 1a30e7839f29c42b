#pragma once
// Game: the root object that builds and owns the game state machine (and the scene loader it drives).
// Built once by the start-up component when the save store has loaded; lives for the whole run.

#include <memory>

#include "Infrastructure/SceneLoader.h"
#include "Infrastructure/States/GameStateMachine.h"

namespace game {

class AllNPCInformation;
class GetNextStringList;
class ICoroutineRunner;
class LoadingCurtain;
class NPCSpawnInformation;

class Game {
public:
    // The runner and the curtain are not owned and must outlive the Game (the start-up component owns
    // the Game, and the curtain lives in the kept scene beside it).
    Game(ICoroutineRunner* coroutineRunner, LoadingCurtain* loadingCurtain, int timeToBoostInSeconds,
         std::shared_ptr<GetNextStringList> phrases, std::shared_ptr<NPCSpawnInformation> spawnInformation,
         std::shared_ptr<AllNPCInformation> npcInformation);
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

private:
    // Declared before StateMachine: the states hold on to it, so it must be destroyed after them.
    std::unique_ptr<SceneLoader> _sceneLoader;

public:
    std::unique_ptr<GameStateMachine> StateMachine;
};

}  // namespace game
