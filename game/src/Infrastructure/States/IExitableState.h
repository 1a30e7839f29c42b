#pragma once
// IExitableState: what every state of the game state machine can do, and how the machine keeps them.

namespace game {

class IExitableState {
public:
    virtual ~IExitableState() = default;
    // Runs when the machine leaves the state (also when the same state is entered again).
    virtual void Exit() = 0;
};

}  // namespace game
