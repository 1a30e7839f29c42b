#pragma once
// GameBootstrapper: the start-up component in scene 0, and the game's routine runner.
//
// On its first frame it starts the start-up routine: wait one frame, six times; subscribe to the
// loader's SaveLoaded and call its Initialize(), which loads the save store and raises SaveLoaded
// before it returns; on SaveLoaded build the Game and enter the bootstrap state (which runs on through
// progress loading into the first level load, all inside that call); then mark itself to survive scene
// loads. Every routine started through ICoroutineRunner runs on this component, so it survives scene
// loads with it. The Game it builds is owned here and lives as long as this component does.

#include <memory>

#include "Infrastructure/Game.h"
#include "Infrastructure/Services/ICoroutineRunner.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class AllNPCInformation;
class LoadingCurtain;
class NPCSpawnInformation;
class PlayerProgressLoader;

class GameBootstrapper : public engine::Behaviour, public ICoroutineRunner {
public:
    GameBootstrapper();
    ~GameBootstrapper() override;

    engine::Coroutine StartCoroutine(engine::Routine routine) override;
    void StopCoroutine(engine::Coroutine coroutine) override;

    // Null until the save store has loaded.
    Game* GetGame() const { return _game.get(); }

    void Reflect(engine::Fields& fields) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    // Frames the start-up waits before it touches the save store.
    static constexpr int StartupFrames = 6;

    engine::Routine StartupRoutine();
    void OnLoaded();

    // Length of a rewarded jump boost, passed on to the boost service.
    int _boostTimeInSeconds = 90;
    engine::Ref<LoadingCurtain> _curtain;
    std::shared_ptr<AllNPCInformation> _allNPCInformation;
    std::shared_ptr<NPCSpawnInformation> _npcSpawnInformation;
    engine::Ref<PlayerProgressLoader> _loader;
    std::unique_ptr<Game> _game;
};

}  // namespace game
