/*
 * Takes the game from the start-up scene to its first state. Start launches a routine that waits,
 * hooks OnLoaded to the loader and initialises it; OnLoaded then builds the Game and enters
 * BootstrapState. The component also hands itself to the Game as the routine runner, so it has to
 * outlive what it builds.
 */
#include "Infrastructure/GameBootstrapper.h"

#include "Infrastructure/States/BootstrapState.h"
#include "Logic/LoadingCurtain.h"
#include "NPC/AllNPCInformation.h"
#include "NPC/NPCSpawnInformation.h"
#include "StaticData/GetNextStringList.h"
#include "Web/PlayerProgressLoader.h"
#include "engine/core/Debug.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Localization.h"

namespace game {

GameBootstrapper::GameBootstrapper() = default;
GameBootstrapper::~GameBootstrapper() = default;

void GameBootstrapper::Reflect(engine::Fields& fields) {
    fields.Field("_boostTimeInSeconds", _boostTimeInSeconds);
    fields.Field("_curtain", _curtain);
    fields.Field("_allNPCInformation", _allNPCInformation);
    fields.Field("_npcSpawnInformation", _npcSpawnInformation);
    fields.Field("_loader", _loader);
}

engine::Coroutine GameBootstrapper::StartCoroutine(engine::Routine routine) {
    // The qualified name is needed: a plain call would come back to this override and recurse
    // without end.
    return engine::Behaviour::StartCoroutine(std::move(routine));
}

void GameBootstrapper::StopCoroutine(engine::Coroutine coroutine) {
    engine::Behaviour::StopCoroutine(coroutine);
}

void GameBootstrapper::Start() {
    StartCoroutine(StartupRoutine());
}

engine::Routine GameBootstrapper::StartupRoutine() {
    for (int i = 0; i < StartupFrames; ++i) {
        co_await engine::NextFrame();
    }
    PlayerProgressLoader* loader = _loader.Get();
    if (loader == nullptr) {
        engine::Debug::LogError(
            "GameBootstrapper on \"" + GetGameObject().Name() +
            "\": _loader is not set; the game cannot load the save and stays in the start-up scene");
        co_return;
    }
    // Subscribing comes first because Initialize raises the event before it returns; a later
    // subscription would miss it.
    loader->SaveLoaded().Add(this, &GameBootstrapper::OnLoaded);
    loader->Initialize();
    engine::Object::DontDestroyOnLoad(&GetGameObject());
}

void GameBootstrapper::OnLoaded() {
    if (PlayerProgressLoader* loader = _loader.Get()) {
        // The handler is removed before anything is built, so a second announcement cannot replace
        // the running Game.
        loader->SaveLoaded().Remove(this, &GameBootstrapper::OnLoaded);
    }
    if (_curtain == nullptr) {
        engine::Debug::LogError("GameBootstrapper on \"" + GetGameObject().Name() +
                                "\": _curtain is not set; scenes will change without a curtain");
    }
    // Stays null without NPC information. Otherwise it shares ownership of the whole asset while
    // pointing at one member, so the list stays valid for as long as this pointer is held.
    std::shared_ptr<GetNextStringList> phrases;
    if (_allNPCInformation != nullptr) {
        _allNPCInformation->UseLanguage(engine::Localization::Language());
        // The phrase service shares the asset's list (and its cursor), so it points into the asset.
        phrases = std::shared_ptr<GetNextStringList>(_allNPCInformation, &_allNPCInformation->Phrases);
    }
    _game = std::make_unique<Game>(this, _curtain.Get(), _boostTimeInSeconds, std::move(phrases),
                                   _npcSpawnInformation, _allNPCInformation);
    // Entered only once _game is assigned: this call runs on into the first level load, during
    // which GetGame() would otherwise still be null.
    _game->StateMachine->Enter<BootstrapState>();
}

void GameBootstrapper::OnDestroy() {
    if (PlayerProgressLoader* loader = _loader.Get()) {
        // Matters when the component goes before the save has loaded; after OnLoaded the handler
        // is already off.
        loader->SaveLoaded().Remove(this, &GameBootstrapper::OnLoaded);
    }
    // Drops the Game while this component, the runner it points to, still exists.
    _game.reset();
}

PEAKRUN_REGISTER_COMPONENT(GameBootstrapper);

}  // namespace game
