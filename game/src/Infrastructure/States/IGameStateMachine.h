#pragma once
// IGameStateMachine: the face of the game state machine that other code fetches from AllServices.
//
// Enter<TState>() / Enter<TState, TPayload>(payload): exits the active state (if any), makes TState the
// active one, then calls its Enter. The old state's Exit always runs before the new state's Enter, and
// the new state is already active while its Enter runs, so a state may enter another from there.
// Entering the active state again runs its Exit and then its Enter on the same object. A state type
// the machine does not hold is a programming error: it is logged and nothing changes.
// Main thread only.

#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <utility>

#include "Infrastructure/Services/IService.h"
#include "Infrastructure/States/IExitableState.h"
#include "Infrastructure/States/IPayloadedState.h"
#include "Infrastructure/States/IState.h"
#include "engine/core/Event.h"

namespace game {

class IGameStateMachine : public IService {
public:
    template <class TState>
    void Enter() {
        static_assert(std::is_base_of_v<IState, TState>, "Enter<TState>() needs a state without a payload");
        if (TState* state = ChangeState<TState>()) {
            state->Enter();
        }
    }

    template <class TState, class TPayload>
    void Enter(TPayload payload) {
        static_assert(std::is_base_of_v<IPayloadedState<TPayload>, TState>,
                      "Enter<TState, TPayload>(payload) needs a state that takes that payload");
        if (TState* state = ChangeState<TState>()) {
            state->Enter(std::move(payload));
        }
    }

    // The type name of the active state ("GameLoopState"), or "" before the first entry. For the state
    // report and tests.
    virtual std::string ActiveStateName() const = 0;
    // Raised with the state's type name each time a state has become active, before its Enter runs.
    virtual engine::Event<const std::string&>& StateChanged() = 0;

protected:
    // Exits the active state, makes the state stored under `type` active and returns it; null (and no
    // change) when the machine holds no such state.
    virtual IExitableState* ChangeState(std::type_index type) = 0;

private:
    template <class TState>
    TState* ChangeState() {
        // The machine stores each state under its own type, so the cast is exact.
        return static_cast<TState*>(ChangeState(std::type_index(typeid(TState))));
    }
};

}  // namespace game
