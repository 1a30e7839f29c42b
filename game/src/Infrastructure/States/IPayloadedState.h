#pragma once
// IPayloadedState<TPayload>: a state entered with one value (the level-loading state takes a
// LoadLevelData).

#include "Infrastructure/States/IExitableState.h"

namespace game {

template <class TPayload>
class IPayloadedState : public IExitableState {
public:
    // Runs after the state has become the active one, so it may enter another state at once.
    virtual void Enter(TPayload payload) = 0;
};

}  // namespace game
