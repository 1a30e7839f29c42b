#pragma once
// GameFactory: IGameFactory over the asset provider. Creates the hero, HUD and bots from their
// templates, keeps the created components that read or write the progress record, and releases the
// bots one by one on the routine runner.
//
// Neither the provider nor the runner is owned; both outlive the factory (the bootstrap state and the
// start-up component). The hero, HUD and bots belong to their scene: the factory keeps weak references,
// which read as null once the scene is gone.

#include <vector>

#include "Infrastructure/Factory/IGameFactory.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector2.h"

namespace game {

class IAssetProvider;
class ICoroutineRunner;
class SceneNPC;

class GameFactory final : public IGameFactory {
public:
    GameFactory(IAssetProvider* assetProvider, ICoroutineRunner* coroutineRunner);

    std::vector<engine::Ref<ISavedProgressReader>>& ProgressReaders() override { return _progressReaders; }
    std::vector<engine::Ref<ISavedProgress>>& ProgressWriters() override { return _progressWriters; }

    // Creates "HeroVoxelkin" at `at` turned by `rotation`; its Hero becomes the current hero.
    void CreateHero(engine::Vector3 at, engine::Quaternion rotation) override;
    void CreateLevel(std::shared_ptr<LevelStaticData> staticData) override;
    // Creates "HUD" where the template places it and initialises it with `useTimer`.
    void CreateHud(bool useTimer) override;
    // Creates ceil(MaxSpawnCount) hidden bots (none for 0 or less) at random points within Range of
    // `spawnPoint` (x drawn before z, same height), then starts their release on the runner.
    void CreateBots(engine::Vector3 spawnPoint, std::shared_ptr<NPCSpawnInformation> spawnInformation,
                    std::shared_ptr<AllNPCInformation> npcInformation) override;
    // Forgets the progress readers and writers and the bots, and stops a bot release in progress.
    void Cleanup() override;

    Hero* CurrentHero() override;
    HUD* CurrentHud() override;
    std::shared_ptr<LevelStaticData> CurrentLevel() override { return _currentLevel; }

    void RegisteredProgressWriter(ISavedProgress* progressWriter) override;

    // The bots of the current level in creation order, and the index of the next one to release.
    const std::vector<engine::Ref<SceneNPC>>& Npcs() const { return _npcs; }
    int CurrentSpawnBotIndex() const { return _currentSpawnBotIndex; }
    bool IsReleasingBots() const;

private:
    engine::GameObject* InstantiateRegistered(const std::string& path);
    engine::GameObject* InstantiateRegistered(const std::string& path, engine::Vector3 at);
    engine::GameObject* InstantiateRegistered(const std::string& path, engine::Vector3 at,
                                              engine::Quaternion rotation);
    // Registers every progress reader on `created` and its active descendants, in the engine's order.
    engine::GameObject* RegisterProgressWatchers(engine::GameObject* created);
    void Register(ISavedProgressReader* progressReader);

    bool CanRunBots(engine::Vector3 spawnPoint) const;
    // Releases the bots in creation order, each after a random wait of game time within `borders`.
    engine::Routine SpawnBots(engine::Vector2 borders, std::shared_ptr<AllNPCInformation> npcInformation);

    IAssetProvider* _assetProvider;
    ICoroutineRunner* _coroutineRunner;
    std::vector<engine::Ref<ISavedProgressReader>> _progressReaders;
    std::vector<engine::Ref<ISavedProgress>> _progressWriters;
    engine::Ref<Hero> _hero;
    engine::Ref<HUD> _hud;
    std::shared_ptr<LevelStaticData> _currentLevel;
    std::vector<engine::Ref<SceneNPC>> _npcs;
    engine::Coroutine _spawnBotsRoutine;
    bool _spawnBotsRunning = false;
    int _currentSpawnBotIndex = 0;
};

}  // namespace game
