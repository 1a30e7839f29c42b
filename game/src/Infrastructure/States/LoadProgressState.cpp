#include "Infrastructure/States/LoadProgressState.h"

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
    int buildIndex = hasSavedProgress ? _savedLevelBuildIndex + 1 : Constant::LobbyBuildIndex;
    if (std::optional<int> startLevel = GameLaunch::TakeStartLevel()) {
        buildIndex = *startLevel + 1;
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
