/*
 * Builds the states, keeps them in a map keyed by type and switches between them. A switch starts
 * in the Enter templates of the interface, which call ChangeState to leave the old state and mark
 * the new one active, then call the new state's own Enter. Because that Enter runs after the
 * switch is complete, states can chain from one to the next, as bootstrap does into load-progress.
 */
#include "Infrastructure/States/GameStateMachine.h"

#include "Infrastructure/Factory/IGameFactory.h"
#include "Infrastructure/Services/AllServices.h"
#include "Infrastructure/States/BootstrapState.h"
#include "Infrastructure/States/GameLoopState.h"
#include "Infrastructure/States/LoadLevelState.h"
#include "Infrastructure/States/LoadProgressState.h"
#include "Infrastructure/States/TransferToSavePointState.h"
#include "NPC/AllNPCInformation.h"
#include "NPC/NPCSpawnInformation.h"
#include "Services/PersistentProgress/IPersistantProgressService.h"
#include "Services/SaveLoad/ISaveLoadService.h"
#include "Services/SceneChooserService/ISceneChooserService.h"
#include "Services/StaticDataService/IStaticDataService.h"
#include "StaticData/GetNextStringList.h"
#include "engine/core/Debug.h"

namespace game {

GameStateMachine::GameStateMachine(SceneLoader& sceneLoader, LoadingCurtain* loadingCurtain,
                                   AllServices& services, ICoroutineRunner* coroutineRunner,
                                   int timeToBoostInSeconds, std::shared_ptr<GetNextStringList> phrases,
                                   std::shared_ptr<NPCSpawnInformation> spawnInformation,
                                   std::shared_ptr<AllNPCInformation> npcInformation)
    : _coroutineRunner(coroutineRunner) {
    // First: its constructor registers the services the states below take from the registry.
    Add(std::make_unique<BootstrapState>(*this, coroutineRunner, services, loadingCurtain,
                                         timeToBoostInSeconds, std::move(phrases)),
        "BootstrapState");
    // The registry is read at the moment each state is built; placed above the bootstrap state,
    // these calls would return null on a first boot.
    Add(std::make_unique<LoadLevelState>(*this, sceneLoader, loadingCurtain, services.Single<IGameFactory>(),
                                         services.Single<IPersistantProgressService>(),
                                         services.Single<IStaticDataService>(), std::move(spawnInformation),
                                         std::move(npcInformation)),
        "LoadLevelState");
    Add(std::make_unique<LoadProgressState>(*this, services.Single<IPersistantProgressService>(),
                                            services.Single<ISceneChooserService>(),
                                            services.Single<ISaveLoadService>()),
        "LoadProgressState");
    Add(std::make_unique<GameLoopState>(*this), "GameLoopState");
    Add(std::make_unique<TransferToSavePointState>(loadingCurtain, *this, services.Single<IGameFactory>(),
                                                   services.Single<IPersistantProgressService>()),
        "TransferToSavePointState");
}

// extract takes the bootstrap entry out of the map without destroying it; the local then holds it
// until the body ends, after clear() has destroyed the others. The active state's Exit is not
// called here.
GameStateMachine::~GameStateMachine() {
    // The bootstrap state owns the services the other states point at: it goes last.
    auto bootstrap = _states.extract(std::type_index(typeid(BootstrapState)));
    _activeState = nullptr;
    _states.clear();
}

std::string GameStateMachine::ActiveStateName() const {
    return _activeState == nullptr ? std::string() : _activeState->Name;
}

// The lookup comes before Exit, so an unknown type leaves the active state in place and not
// exited.
IExitableState* GameStateMachine::ChangeState(std::type_index type) {
    auto it = _states.find(type);
    if (it == _states.end()) {
        engine::Debug::LogError(std::string("GameStateMachine: no state of type ") + type.name() +
                                "; the state is unchanged");
        return nullptr;
    }
    if (_activeState != nullptr) {
        _activeState->State->Exit();
    }
    // The address of an unordered_map element survives a rehash, so it can be kept. It is set
    // before the event is raised, so a subscriber that asks ActiveStateName() gets the new name.
    _activeState = &it->second;
    if (_stateChanged.HasSubscribers()) {
        _stateChanged.Invoke(_activeState->Name);
    }
    return _activeState->State.get();
}

}  // namespace game
