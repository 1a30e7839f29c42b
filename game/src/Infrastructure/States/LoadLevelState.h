#pragma once
// LoadLevelState: one level load behind the curtain.
//
// Enter(data): raise BeforeSceneLoaded, start closing the curtain, clear the factory. When the curtain
// has closed: load the scene. When it has loaded: set GameContinue (same build index as the load
// before), and on a game level (build index 2 and above) create the hero at the level's start, take its
// description as the current level, create the HUD and, when the level asks, the bots, then hand the
// current progress record to every registered progress reader; then enter the game-loop state.
// Exit(): stop listening to the curtain and start opening it.
//
// A request the build cannot serve does not leave the player behind a closed curtain: a build index
// with no scene, or a game level with no description, is logged and the lobby is loaded in its place;
// a scene whose file fails to load is logged and the lobby is loaded instead, behind the same curtain.

#include <memory>
#include <optional>

#include "Infrastructure/States/IPayloadedState.h"
#include "Logic/LoadLevelData.h"
#include "engine/core/Ref.h"

namespace game {

class AllNPCInformation;
class IGameFactory;
class IGameStateMachine;
class IPersistantProgressService;
class IStaticDataService;
class LoadingCurtain;
class NPCSpawnInformation;
class SceneLoader;

class LoadLevelState final : public IPayloadedState<LoadLevelData> {
public:
    // None of the pointers is owned; all outlive the state.
    LoadLevelState(IGameStateMachine& gameStateMachine, SceneLoader& sceneLoader,
                   LoadingCurtain* loadingCurtain, IGameFactory* gameFactory,
                   IPersistantProgressService* progressService, IStaticDataService* staticDataService,
                   std::shared_ptr<NPCSpawnInformation> spawnInformation,
                   std::shared_ptr<AllNPCInformation> npcInformation);
    ~LoadLevelState() override;
    LoadLevelState(const LoadLevelState&) = delete;
    LoadLevelState& operator=(const LoadLevelState&) = delete;

    void Enter(LoadLevelData data) override;
    void Exit() override;

    // The payload of the current load and of the one before it.
    const std::optional<LoadLevelData>& LevelData() const { return _levelData; }
    const std::optional<LoadLevelData>& PastLevelData() const { return _pastLevelData; }

private:
    void OnShowed();
    void OnLoaded();
    void InitGameWorld();
    void InformProgressReaders();
    // The build index to load for `requested`: itself when the build can serve it, else the lobby
    // (logged).
    int ServableBuildIndex(int requested) const;

    IGameStateMachine& _gameStateMachine;
    SceneLoader& _sceneLoader;
    engine::Ref<LoadingCurtain> _loadingCurtain;
    IGameFactory* _gameFactory;
    IPersistantProgressService* _progressService;
    IStaticDataService* _staticDataService;
    std::shared_ptr<NPCSpawnInformation> _spawnInformation;
    std::shared_ptr<AllNPCInformation> _npcInformation;
    std::optional<LoadLevelData> _levelData;
    std::optional<LoadLevelData> _pastLevelData;
};

}  // namespace game
