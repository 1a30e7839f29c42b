/*
 * Builds the game's services, puts them in the registry and takes them out again on destruction.
 * The constructor does all the registering, so the slots are filled before the state is entered;
 * Enter only passes control on to the load-progress state. Some services are built from others
 * read back from the registry, which makes the order in RegisterServices binding. The destructor
 * body runs before the owning pointers release their objects, so a slot is emptied while the
 * service it points to still exists.
 */
#include "Infrastructure/States/BootstrapState.h"

#include "Infrastructure/AssetManagement/AssetProvider.h"
#include "Infrastructure/Factory/GameFactory.h"
#include "Infrastructure/Services/AllServices.h"
#include "Infrastructure/Services/ICoroutineRunner.h"
#include "Infrastructure/States/GameStateMachine.h"
#include "Infrastructure/States/LoadProgressState.h"
#include "Logic/LoadingCurtain.h"
#include "NPC/PhrasesService.h"
#include "Services/BoostService/BoostService.h"
#include "Logic/GameInformation.h"
#include "Services/Input/InputService.h"
#include "Services/PersistentProgress/PersistantProgressService.h"
#include "Services/SaveLoad/SaveLoadService.h"
#include "Services/SceneChooserService/SceneChooserService.h"
#include "Services/StaticDataService/StaticDataService.h"
#include "StaticData/GetNextStringList.h"

namespace game {
namespace {

// Empties the slot only while it still holds our object. If a second boot registered its own
// service before this state is destroyed, the addresses differ and the newer registration stays.
// The cast matters because an interface base may sit at another address than the object itself.
template <class TService, class TImplementation>
void ClearIfStill(TImplementation* ours) {
    if (ours != nullptr && AllServices::Container().Single<TService>() == static_cast<TService*>(ours)) {
        AllServices::Clear<TService>();
    }
}

}  // namespace

BootstrapState::BootstrapState(GameStateMachine& stateMachine, ICoroutineRunner* coroutineRunner,
                               AllServices& services, LoadingCurtain* loadingCurtain,
                               int timeToBoostInSeconds, std::shared_ptr<GetNextStringList> phrases)
    : _stateMachine(stateMachine),
      _coroutineRunner(coroutineRunner),
      _loadingCurtain(loadingCurtain),
      _timeToBoostInSeconds(timeToBoostInSeconds),
      _phrases(std::move(phrases)) {
    // RegisterServices reads this static pointer, so it must be set first.
    _services = &services;
    RegisterServices();
}

BootstrapState::~BootstrapState() {
    ClearIfStill<ILoadingCurtain>(_registeredCurtain);
    ClearIfStill<IGameStateMachine>(&_stateMachine);
    ClearIfStill<IStaticDataService>(_staticDataService.get());
    ClearIfStill<ICoroutineRunner>(_coroutineRunner);
    ClearIfStill<ISaveLoadService>(_saveLoadService.get());
    ClearIfStill<ISceneChooserService>(_sceneChooserService.get());
    ClearIfStill<IInputService>(_inputService.get());
    ClearIfStill<IPersistantProgressService>(_progressService.get());
    ClearIfStill<IGameFactory>(_gameFactory.get());
    ClearIfStill<IAssetProvider>(_assetProvider.get());
    ClearIfStill<IBoostService>(_boostService.get());
    ClearIfStill<IPhrasesService>(_phrasesService.get());
}

// The order is part of the design: later services are built from earlier ones read back from the
// registry, and the other states take theirs from it right after this constructor.
void BootstrapState::RegisterServices() {
    AllServices& services = *_services;

    _assetProvider = std::make_unique<AssetProvider>();
    services.RegisterSingle<IAssetProvider>(_assetProvider.get());

    _gameFactory = std::make_unique<GameFactory>(services.Single<IAssetProvider>(), _coroutineRunner);
    services.RegisterSingle<IGameFactory>(_gameFactory.get());

    _progressService = std::make_unique<PersistantProgressService>();
    services.RegisterSingle<IPersistantProgressService>(_progressService.get());

    // The phone build always reads look from the touch field; a desktop run (--platform desktop)
    // lets the mouse and the right stick turn the camera instead.
    _inputService = std::make_unique<InputService>(GameInformation::IsMobile());
    services.RegisterSingle<IInputService>(_inputService.get());

    _sceneChooserService = std::make_unique<SceneChooserService>();
    services.RegisterSingle<ISceneChooserService>(_sceneChooserService.get());

    // Must follow the progress service and the factory: Single returns null for an empty slot, and
    // that null would be passed on.
    _saveLoadService = std::make_unique<SaveLoadService>(services.Single<IPersistantProgressService>(),
                                                         services.Single<IGameFactory>());
    services.RegisterSingle<ISaveLoadService>(_saveLoadService.get());

    services.RegisterSingle<ICoroutineRunner>(_coroutineRunner);

    _staticDataService = std::make_unique<StaticDataService>();
    // Called before registration, so nobody can fetch the service from the registry before Load
    // has run.
    _staticDataService->Load();
    services.RegisterSingle<IStaticDataService>(_staticDataService.get());

    // The machine is still inside its own constructor here and holds no states yet, so only its
    // address is stored.
    services.RegisterSingle<IGameStateMachine>(&_stateMachine);

    _boostService = std::make_unique<BoostService>(_coroutineRunner, _timeToBoostInSeconds);
    services.RegisterSingle<IBoostService>(_boostService.get());

    // Converted to the interface while the curtain is alive, because the destructor needs the
    // pointer when it may be gone.
    _registeredCurtain = _loadingCurtain.Get();
    services.RegisterSingle<ILoadingCurtain>(_registeredCurtain);

    _phrasesService = std::make_unique<PhrasesService>(_phrases);
    services.RegisterSingle<IPhrasesService>(_phrasesService.get());
}

void BootstrapState::Enter() {
    // Needs the machine fully built, since LoadProgressState is added after this state. The call
    // nests: this state's Exit and the next state's Enter both run before it returns.
    _stateMachine.Enter<LoadProgressState>();
}

}  // namespace game
