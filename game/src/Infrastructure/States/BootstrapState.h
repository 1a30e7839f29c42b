#pragma once
// BootstrapState: the first state. Its constructor registers every service in AllServices, in a fixed
// order that the other states rely on; entering it goes straight on to loading the progress record.
//
// The state owns the services it creates, for the whole run (the registry does not own). When it is
// destroyed at the end of a run it empties the registry slots that still hold its services, so a
// second boot in the same process starts from an empty registry.

#include <memory>

#include "Infrastructure/States/IState.h"
#include "engine/core/Ref.h"

namespace game {

class AllServices;
class AssetProvider;
class BoostService;
class GameFactory;
class GameStateMachine;
class GetNextStringList;
class ICoroutineRunner;
class ILoadingCurtain;
class InputService;
class LoadingCurtain;
class PersistantProgressService;
class PhrasesService;
class SaveLoadService;
class SceneChooserService;
class StaticDataService;

class BootstrapState final : public IState {
public:
    // Registers the services (see the .cpp for the order). Neither the machine, the runner nor the
    // curtain is owned.
    BootstrapState(GameStateMachine& stateMachine, ICoroutineRunner* coroutineRunner, AllServices& services,
                   LoadingCurtain* loadingCurtain, int timeToBoostInSeconds,
                   std::shared_ptr<GetNextStringList> phrases);
    ~BootstrapState() override;
    BootstrapState(const BootstrapState&) = delete;
    BootstrapState& operator=(const BootstrapState&) = delete;

    // Enters the load-progress state.
    void Enter() override;
    void Exit() override {}

    int TimeToBoostInSeconds() const { return _timeToBoostInSeconds; }

private:
    void RegisterServices();

    static inline AllServices* _services = nullptr;

    GameStateMachine& _stateMachine;
    ICoroutineRunner* _coroutineRunner;
    engine::Ref<LoadingCurtain> _loadingCurtain;
    int _timeToBoostInSeconds;
    std::shared_ptr<GetNextStringList> _phrases;

    std::unique_ptr<AssetProvider> _assetProvider;
    std::unique_ptr<GameFactory> _gameFactory;
    std::unique_ptr<PersistantProgressService> _progressService;
    std::unique_ptr<InputService> _inputService;
    std::unique_ptr<SceneChooserService> _sceneChooserService;
    std::unique_ptr<SaveLoadService> _saveLoadService;
    std::unique_ptr<StaticDataService> _staticDataService;
    std::unique_ptr<BoostService> _boostService;
    std::unique_ptr<PhrasesService> _phrasesService;
    // Compared, never dereferenced, at destruction: the curtain may be gone by then.
    ILoadingCurtain* _registeredCurtain = nullptr;
};

}  // namespace game
