#pragma once
// IState: a state entered without a payload.

#include "Infrastructure/States/IExitableState.h"

namespace game {

class IState : public IExitableState {
public:
    // Runs after the state has become the active one, so it may enter another state at once.
    virtual void Enter() = 0;
};

}  // namespace game
