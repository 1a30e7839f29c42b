#include "Infrastructure/States/LoadProgressState.h"

#include <limits>
#include <memory>

#include "Data/PlayerProgress.h"
#include "Infrastructure/GameLaunch.h"
#include "Infrastructure/States/IGameStateMachine.h"
#include "Infrastructure/States/LoadLevelState.h"
#include "Logic/Constant.h"
#include "Logic/LoadLevelData.h"
#include "Services/PersistentProgress/IPersistantProgressService.h"
#include "Services/SaveLoad/ISaveLoadService.h"

namespace game {
namespace {

// A level number from the save or the command line as a build index. A number no scene can have
// (negative, or the largest int, whose + 1 would overflow) becomes -1, which the level-loading state
// refuses with a log line and replaces with the lobby.
int BuildIndexOfLevel(int levelNumber) {
    return levelNumber >= 0 && levelNumber < std::numeric_limits<int>::max() ? levelNumber + 1 : -1;
}

}  // namespace

LoadProgressState::LoadProgressState(IGameStateMachine& gameStateMachine,
                                     IPersistantProgressService* progressService,
                                     ISceneChooserService* sceneChooserService,
                                     ISaveLoadService* saveLoadService)
    : _gameStateMachine(gameStateMachine),
      _progressService(progressService),
      _sceneChooserService(sceneChooserService),
      _saveLoadService(saveLoadService) {}

void LoadProgressState::Enter() {
    const bool hasSavedProgress = LoadProgressOrInitNew();
    int buildIndex = hasSavedProgress ? BuildIndexOfLevel(_savedLevelBuildIndex) : Constant::LobbyBuildIndex;
    if (std::optional<int> startLevel = GameLaunch::TakeStartLevel()) {
        buildIndex = BuildIndexOfLevel(*startLevel);
    }
    _gameStateMachine.Enter<LoadLevelState, LoadLevelData>(LoadLevelData(buildIndex));
}

bool LoadProgressState::LoadProgressOrInitNew() {
    std::shared_ptr<PlayerProgress> stored = _saveLoadService->LoadProgress();
    if (stored != nullptr) {
        _savedLevelBuildIndex = stored->WorldData.PositionOnLevel.LevelIndex;
        _progressService->SetProgress(std::move(stored));
        return true;
    }
    // Not written to the store here: the first save point writes it.
    _progressService->SetProgress(std::make_shared<PlayerProgress>(1));
    _savedLevelBuildIndex = -1;
    return false;
}

}  // namespace game
