/*
 * Takes the game from a level request to a playable scene behind the curtain. Enter checks the
 * index and shows the curtain; its Showed event leads to OnShowed, which starts the scene load;
 * the load's callback, OnLoaded, builds the world, hands out the saved progress and enters
 * GameLoopState, and that switch runs Exit, which hides the curtain. _levelData carries the
 * request through these steps, so it must be set before the curtain is shown.
 */
#include "Infrastructure/States/LoadLevelState.h"

#include <filesystem>
#include <string>
#include <vector>

#include "Data/ISavedProgressReader.h"
#include "Infrastructure/Factory/IGameFactory.h"
#include "Infrastructure/SceneLoader.h"
#include "Infrastructure/States/GameLoopState.h"
#include "Infrastructure/States/IGameStateMachine.h"
#include "Logic/Constant.h"
#include "Logic/GameInformation.h"
#include "Logic/LoadingCurtain.h"
#include "Services/PersistentProgress/IPersistantProgressService.h"
#include "Services/StaticDataService/IStaticDataService.h"
#include "Services/StaticDataService/StaticDataService.h"
#include "StaticData/LevelStaticData.h"
#include "Web/PlayerProgressLoader.h"
#include "engine/core/Assets.h"
#include "engine/core/Debug.h"
#include "engine/core/Quaternion.h"
#include "engine/core/SceneManager.h"

namespace game {

LoadLevelState::LoadLevelState(IGameStateMachine& gameStateMachine, SceneLoader& sceneLoader,
                               LoadingCurtain* loadingCurtain, IGameFactory* gameFactory,
                               IPersistantProgressService* progressService,
                               IStaticDataService* staticDataService,
                               std::shared_ptr<NPCSpawnInformation> spawnInformation,
                               std::shared_ptr<AllNPCInformation> npcInformation)
    : _gameStateMachine(gameStateMachine),
      _sceneLoader(sceneLoader),
      _loadingCurtain(loadingCurtain),
      _gameFactory(gameFactory),
      _progressService(progressService),
      _staticDataService(staticDataService),
      _spawnInformation(std::move(spawnInformation)),
      _npcInformation(std::move(npcInformation)) {}

// The subscription holds a bare pointer to this state, and the curtain may outlive it.
LoadLevelState::~LoadLevelState() {
    if (LoadingCurtain* curtain = _loadingCurtain.Get()) {
        curtain->Showed().Remove(this, &LoadLevelState::OnShowed);
    }
}

void LoadLevelState::Enter(LoadLevelData data) {
    // Kept before it is overwritten: OnLoaded compares the two to tell a repeat of the same level
    // from a change.
    _pastLevelData = _levelData;
    _levelData = LoadLevelData(ServableBuildIndex(data.SceneBuildIndex));
    GameInformation::LoadScene();
    if (LoadingCurtain* curtain = _loadingCurtain.Get()) {
        // Subscribed before Show, so the event is caught even if it is raised within that call.
        curtain->Showed().Add(this, &LoadLevelState::OnShowed);
        curtain->Show();
        _gameFactory->Cleanup();
    } else {
        // Without a curtain there is nothing to wait for.
        _gameFactory->Cleanup();
        OnShowed();
    }
}

void LoadLevelState::Exit() {
    if (LoadingCurtain* curtain = _loadingCurtain.Get()) {
        // Left subscribed, a later showing of the curtain for another purpose would start this
        // level's load again.
        curtain->Showed().Remove(this, &LoadLevelState::OnShowed);
        curtain->Hide();
    }
}

// Returns the requested index if the build lists it, its file exists and, for a game level, a
// description is found; otherwise logs the first problem met and returns the lobby. With 5 scenes
// listed, index 4 passes the range test and, as a game level, needs description 3, while index 5
// is refused.
int LoadLevelState::ServableBuildIndex(int requested) const {
    const int sceneCount = engine::SceneManager::SceneCountInBuildSettings();
    std::string problem;
    if (requested < Constant::LobbyBuildIndex || requested >= sceneCount) {
        problem = "the build has no scene with that index (it lists " + std::to_string(sceneCount) + ")";
    } else if (std::error_code ec; !std::filesystem::exists(
                   engine::Assets::PathOf(engine::SceneManager::ScenePathByBuildIndex(requested)), ec)) {
        problem =
            "its scene file " + engine::SceneManager::ScenePathByBuildIndex(requested) + " does not exist";
    } else if (requested >= Constant::FirstGameSceneBuildIndex &&
               _staticDataService->ForLevel(requested - 1) == nullptr) {
        problem = "there is no level description with LevelNumber " + std::to_string(requested - 1) +
                  " under \"" + StaticDataService::LevelsDataPath + "\"";
    }
    // The lobby is the fallback itself, so it is returned even with a problem, and nothing is
    // logged.
    if (problem.empty() || requested == Constant::LobbyBuildIndex) {
        return requested;
    }
    engine::Debug::LogError("cannot load build index " + std::to_string(requested) + " (level " +
                            std::to_string(requested - 1) + "): " + problem + "; loading the lobby instead");
    return Constant::LobbyBuildIndex;
}

void LoadLevelState::OnShowed() {
    // The screen is covered: the preferences store's checkpoint (milliseconds of work) cannot be seen now.
    if (PlayerProgressLoader* loader = PlayerProgressLoader::Instance()) {
        loader->CheckpointStore();
    }
    _sceneLoader.Load(_levelData->SceneBuildIndex, [this] { OnLoaded(); });
}

void LoadLevelState::OnLoaded() {
    // Catches a load that fails despite the checks in ServableBuildIndex. The lobby is excluded,
    // so a failing lobby load is not retried without end.
    if (_sceneLoader.LastLoadFailed() && _levelData->SceneBuildIndex != Constant::LobbyBuildIndex) {
        engine::Debug::LogError("build index " + std::to_string(_levelData->SceneBuildIndex) +
                                " did not load (see the line above); loading the lobby instead");
        // Replaced so that the comparison below, and the one after the next entry, see the lobby
        // and not the failed level.
        _levelData = LoadLevelData(Constant::LobbyBuildIndex);
        _sceneLoader.Load(Constant::LobbyBuildIndex, [this] { OnLoaded(); });
        return;
    }
    // Entering build index 3 twice in a row gives true; going from 3 to 4, or the first entry of a
    // run, gives false.
    GameInformation::GameContinue = _pastLevelData.has_value() && *_pastLevelData == *_levelData;
    if (engine::SceneManager::ActiveScene().BuildIndex() > Constant::LobbyBuildIndex) {
        InitGameWorld();
        InformProgressReaders();
    }
    // Comes last because it runs Exit, which hides the curtain, and the world has to be in place
    // by then.
    _gameStateMachine.Enter<GameLoopState>();
}

void LoadLevelState::InitGameWorld() {
    std::shared_ptr<LevelStaticData> levelData =
        _staticDataService->ForLevel(_levelData->SceneBuildIndex - 1);
    if (levelData == nullptr) {
        // Only a scene that loaded under another index than requested gets here (the request was checked).
        engine::Debug::LogError("no level description for build index " +
                                std::to_string(engine::SceneManager::ActiveScene().BuildIndex()) +
                                "; the level is left without hero, HUD and bots");
        return;
    }
    const LevelStaticData::Point& start = levelData->InitialHeroPosition;
    _gameFactory->CreateHero(start.Position, engine::Quaternion::Euler(start.Rotation));
    _gameFactory->CreateLevel(levelData);
    _gameFactory->CreateHud(levelData->UseTimer);
    if (levelData->SpawnBots) {
        _gameFactory->CreateBots(start.Position, _spawnInformation, _npcInformation);
    }
}

// Runs after InitGameWorld, so that readers registered while the level is built are in the
// factory's list. Without a progress record no reader is called.
void LoadLevelState::InformProgressReaders() {
    std::shared_ptr<PlayerProgress> progress = _progressService->Progress();
    if (progress == nullptr) {
        return;
    }
    // A copy: a reader may register others while it reads.
    const std::vector<engine::Ref<ISavedProgressReader>> readers = _gameFactory->ProgressReaders();
    for (const engine::Ref<ISavedProgressReader>& reader : readers) {
        // A reader that is gone gives null and is skipped; one registered during this loop is not
        // in the copy and gets no call here.
        if (ISavedProgressReader* live = reader.Get()) {
            live->LoadProgress(*progress);
        }
    }
}

}  // namespace game
