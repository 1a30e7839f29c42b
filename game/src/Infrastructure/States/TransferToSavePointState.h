#pragma once
// TransferToSavePointState: returns the hero to its last save point without loading a scene. Enter()
// starts closing the curtain; once closed, the current hero is put back on the saved position from the
// current progress record and the game-loop state is entered. Exit() starts opening the curtain.
// Raises no BeforeSceneLoaded, leaves GameContinue alone and informs no progress reader.

#include "Infrastructure/States/IState.h"
#include "engine/core/Ref.h"

namespace game {

class IGameFactory;
class IGameStateMachine;
class IPersistantProgressService;
class LoadingCurtain;

class TransferToSavePointState final : public IState {
public:
    // None of the pointers is owned; all outlive the state.
    TransferToSavePointState(LoadingCurtain* loadingCurtain, IGameStateMachine& gameStateMachine,
                             IGameFactory* gameFactory, IPersistantProgressService* progress);
    ~TransferToSavePointState() override;
    TransferToSavePointState(const TransferToSavePointState&) = delete;
    TransferToSavePointState& operator=(const TransferToSavePointState&) = delete;

    void Enter() override;
    void Exit() override;

private:
    void TransferHero();

    engine::Ref<LoadingCurtain> _loadingCurtain;
    IGameStateMachine& _gameStateMachine;
    IGameFactory* _gameFactory;
    IPersistantProgressService* _progressService;
};

}  // namespace game
