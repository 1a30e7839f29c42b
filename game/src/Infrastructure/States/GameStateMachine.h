#pragma once
// GameStateMachine: the five game states, looked up by type. Drives start-up, level loading and the
// return to a save point.
//
// Construction order matters: the bootstrap state is built first and registers every service in
// AllServices; the other states then take their services from the registry, once (a later
// re-registration does not reach them). The machine owns its states; it does not own the scene loader,
// the curtain or the runner, which must outlive it (the Game and the start-up component hold them).

#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>

#include "Infrastructure/States/IGameStateMachine.h"
#include "engine/core/Event.h"

namespace game {

class AllNPCInformation;
class AllServices;
class GetNextStringList;
class ICoroutineRunner;
class LoadingCurtain;
class NPCSpawnInformation;
class SceneLoader;

class GameStateMachine final : public IGameStateMachine {
public:
    GameStateMachine(SceneLoader& sceneLoader, LoadingCurtain* loadingCurtain, AllServices& services,
                     ICoroutineRunner* coroutineRunner, int timeToBoostInSeconds,
                     std::shared_ptr<GetNextStringList> phrases,
                     std::shared_ptr<NPCSpawnInformation> spawnInformation,
                     std::shared_ptr<AllNPCInformation> npcInformation);
    ~GameStateMachine() override;
    GameStateMachine(const GameStateMachine&) = delete;
    GameStateMachine& operator=(const GameStateMachine&) = delete;

    std::string ActiveStateName() const override;
    engine::Event<const std::string&>& StateChanged() override { return _stateChanged; }

    // The state object stored for TState (tests look at a state's fields); null when absent.
    template <class TState>
    TState* GetState() const {
        auto it = _states.find(std::type_index(typeid(TState)));
        return it == _states.end() ? nullptr : static_cast<TState*>(it->second.State.get());
    }

protected:
    IExitableState* ChangeState(std::type_index type) override;

private:
    struct Entry {
        std::unique_ptr<IExitableState> State;
        std::string Name;
    };

    template <class TState>
    void Add(std::unique_ptr<TState> state, std::string name) {
        _states[std::type_index(typeid(TState))] = Entry{std::move(state), std::move(name)};
    }

    std::unordered_map<std::type_index, Entry> _states;
    const Entry* _activeState = nullptr;
    ICoroutineRunner* _coroutineRunner;
    engine::Event<const std::string&> _stateChanged;
};

}  // namespace game
