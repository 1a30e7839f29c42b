#pragma once
// GameLoopState: the level (or the lobby) is being played. Entering and leaving it do nothing; leaving
// the level-loading or transfer state for it opens the curtain.

#include "Infrastructure/States/IState.h"

namespace game {

class IGameStateMachine;

class GameLoopState final : public IState {
public:
    explicit GameLoopState(IGameStateMachine& /*machine*/) {}

    void Enter() override {}
    void Exit() override {}
};

}  // namespace game
