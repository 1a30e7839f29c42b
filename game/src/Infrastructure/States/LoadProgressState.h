#pragma once
// LoadProgressState: reads the stored progress record at start-up, makes it (or a fresh one) the
// current record and enters the level-loading state with the scene to start in: the saved level, or
// the lobby on a first start. A start level given on the command line (GameLaunch) wins over the saved
// choice; the record is still read and kept as usual.

#include "Infrastructure/States/IState.h"

namespace game {

class IGameStateMachine;
class IPersistantProgressService;
class ISaveLoadService;
class ISceneChooserService;

class LoadProgressState final : public IState {
public:
    // None of the arguments is owned; all outlive the state.
    LoadProgressState(IGameStateMachine& gameStateMachine, IPersistantProgressService* progressService,
                      ISceneChooserService* sceneChooserService, ISaveLoadService* saveLoadService);

    void Enter() override;
    void Exit() override {}

    // The level number of the stored record, -1 when none was stored, 0 before Enter.
    int SavedLevelBuildIndex() const { return _savedLevelBuildIndex; }

private:
    // Makes the current record and returns whether one was stored.
    bool LoadProgressOrInitNew();

    IGameStateMachine& _gameStateMachine;
    IPersistantProgressService* _progressService;
    ISceneChooserService* _sceneChooserService;
    ISaveLoadService* _saveLoadService;
    int _savedLevelBuildIndex = 0;
};

}  // namespace game
