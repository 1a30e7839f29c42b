/*
 * Creates a level's hero, HUD and bots through the asset provider and passes the new objects
 * through one shared step that registers their progress readers and writers. Bots come in two
 * stages: CreateBots places them together, then the SpawnBots routine initialises them one at a
 * time, working through _npcs by _currentSpawnBotIndex. CreateLevel has to come before CreateBots,
 * because the bots' finish point is read from the current level. Cleanup empties the lists and
 * resets the index, so that the next level starts from its first bot.
 */
#include "Infrastructure/Factory/GameFactory.h"

#include <cstdio>

#include "Hero/Hero.h"
#include "Infrastructure/AssetManagement/AssetPath.h"
#include "Infrastructure/AssetManagement/IAssetProvider.h"
#include "Infrastructure/Services/ICoroutineRunner.h"
#include "NPC/AllNPCInformation.h"
#include "NPC/NPCInformation.h"
#include "NPC/NPCSpawnInformation.h"
#include "NPC/SceneNPC.h"
#include "StaticData/LevelStaticData.h"
#include "UI/HUD.h"
#include "engine/core/Debug.h"
#include "Hero/SkinsScriptableObject.h"
#include "Logic/FinishBotPosition.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/nav/NavMesh.h"

namespace game {

GameFactory::GameFactory(IAssetProvider* assetProvider, ICoroutineRunner* coroutineRunner)
    : _assetProvider(assetProvider), _coroutineRunner(coroutineRunner) {}

void GameFactory::CreateHero(engine::Vector3 at, engine::Quaternion rotation) {
    engine::GameObject* created = InstantiateRegistered(AssetPath::HeroPath, at, rotation);
    // When the root has no Hero, the created object stays in the scene while the current hero
    // becomes null.
    _hero = created == nullptr ? nullptr : created->GetComponent<Hero>();
    if (created != nullptr && _hero == nullptr) {
        engine::Debug::LogError(std::string("GameFactory: the template \"") + AssetPath::HeroPath +
                                "\" has no Hero on its root");
    }
}

// Only keeps the data; no object is made here. CanRunBots and SpawnBots read the finish point from
// it later.
void GameFactory::CreateLevel(std::shared_ptr<LevelStaticData> staticData) {
    _currentLevel = std::move(staticData);
}

void GameFactory::CreateHud(bool useTimer) {
    engine::GameObject* created = InstantiateRegistered(AssetPath::HudPath);
    _hud = created == nullptr ? nullptr : created->GetComponent<HUD>();
    if (HUD* hud = _hud.Get()) {
        hud->Initialize(useTimer);
    } else if (created != nullptr) {
        engine::Debug::LogError(std::string("GameFactory: the template \"") + AssetPath::HudPath +
                                "\" has no HUD on its root");
    }
}

void GameFactory::CreateBots(engine::Vector3 spawnPoint,
                             std::shared_ptr<NPCSpawnInformation> spawnInformation,
                             std::shared_ptr<AllNPCInformation> npcInformation) {
    if (spawnInformation == nullptr) {
        engine::Debug::LogError("GameFactory: no NPCSpawnInformation was given; the level gets no bots");
        return;
    }
    // Checked before the first bot is made, so a refused level has nothing to take back.
    if (!CanRunBots(spawnPoint)) {
        return;
    }
    // The spread is a square, not a circle: with a spawn point at x 10, z 0 and a Range of 3, x
    // falls between 7 and 13 and z between -3 and 3, so a corner is about 4.2 away.
    const float range = spawnInformation->Range;
    // The comparison is made in floats, so a fraction rounds up: 2.5 lets i = 0, 1 and 2 through
    // and gives three bots.
    for (int i = 0; static_cast<float>(i) < spawnInformation->MaxSpawnCount; ++i) {
        // x is drawn before z: with a given seed the bots stand in the same places every run.
        const float x = engine::Random::Range(spawnPoint.x - range, spawnPoint.x + range);
        const float z = engine::Random::Range(spawnPoint.z - range, spawnPoint.z + range);
        engine::GameObject* created = InstantiateRegistered(
            AssetPath::NPCPath, engine::Vector3(x, spawnPoint.y, z), engine::Quaternion::Identity());
        if (created == nullptr) {
            break;  // the template is missing: logged once by the provider, no use trying again
        }
        SceneNPC* npc = created->GetComponent<SceneNPC>();
        if (npc == nullptr) {
            engine::Debug::LogError(std::string("GameFactory: the template \"") + AssetPath::NPCPath +
                                    "\" has no SceneNPC on its root");
            break;
        }
        _npcs.emplace_back(npc);
    }
    // Reached after an early break too: the routine then releases the bots made so far, and with
    // none it ends without waiting. The flag is set before the start so that a routine that
    // finished inside StartCoroutine would still leave it false.
    _spawnBotsRunning = true;
    _spawnBotsRoutine = _coroutineRunner->StartCoroutine(
        SpawnBots(spawnInformation->TimeToSpawnBordersInSeconds, std::move(npcInformation)));
}

// Bots need a mesh to walk on, a finish volume to vanish in and a way there: without any of them
// the level gets no bots (one line says why) and the game goes on.
bool GameFactory::CanRunBots(engine::Vector3 spawnPoint) const {
    const std::string level = engine::SceneManager::ActiveScene().Name();
    if (!engine::NavMesh::IsBuilt()) {
        engine::Debug::LogError("GameFactory: level '" + level +
                                "' has no navigation mesh (no NavMeshSurface); it gets no bots");
        return false;
    }
    // This looks for the component in the scene; the path check below uses the point of the same
    // name in the level data.
    if (engine::Object::FindObjectOfType<FinishBotPosition>() == nullptr) {
        engine::Debug::LogError("GameFactory: level '" + level + "' has no FinishBotPosition; it gets no bots");
        return false;
    }
    const engine::Vector3 finish = _currentLevel != nullptr ? _currentLevel->FinishBotPosition : engine::Vector3();
    std::vector<engine::Vector3> corners;
    // One search from the spawn point stands for the whole group; the bots' own random places are
    // not tested.
    if (!engine::NavMesh::CalculatePath(spawnPoint, finish, corners)) {
        engine::Debug::LogError("GameFactory: level '" + level + "': FinishBotPosition " +
                                engine::Debug::Describe(finish) +
                                " cannot be reached from the start on the navigation mesh; it gets no bots");
        return false;
    }
    return true;
}

// Both parameters are taken by value, so the suspended routine holds its own borders and its own
// share of the NPC information after CreateBots has returned.
engine::Routine GameFactory::SpawnBots(engine::Vector2 borders,
                                       std::shared_ptr<AllNPCInformation> npcInformation) {
    while (_currentSpawnBotIndex < static_cast<int>(_npcs.size())) {
        // The wait comes before each bot, the first included. With borders of 1 and 3 and three
        // bots, the last one is released roughly 3 to 9 seconds after the start.
        co_await engine::Seconds(engine::Random::Range(borders.x, borders.y));
        // The size is read again after the wait because Cleanup may have emptied the list
        // meanwhile, and the index would then lie past its end.
        if (_currentSpawnBotIndex >= static_cast<int>(_npcs.size())) {
            break;  // the bots were forgotten while this one waited
        }
        SceneNPC* npc = _npcs[static_cast<std::size_t>(_currentSpawnBotIndex)].Get();
        // A bot destroyed before its turn takes no name or skin from the lists, but its wait is
        // spent and the index still moves on.
        if (npc != nullptr) {
            std::shared_ptr<engine::Material> skin;
            if (npcInformation != nullptr && npcInformation->Skins != nullptr) {
                skin = npcInformation->Skins->SkinMaterials.GetNext();
            }
            NPCInformation information(npcInformation != nullptr ? npcInformation->Names.GetNext() : std::string(),
                                       std::move(skin));
            const engine::Vector3 finish =
                _currentLevel != nullptr ? _currentLevel->FinishBotPosition : engine::Vector3();
            npc->Initialize(information, finish);
        }
        ++_currentSpawnBotIndex;
    }
    _spawnBotsRunning = false;
}

bool GameFactory::IsReleasingBots() const {
    return _spawnBotsRunning;
}

// Drops references only: no object is destroyed, and the current hero, HUD and level stay until
// they are replaced or their scene goes.
void GameFactory::Cleanup() {
    _progressReaders.clear();
    _progressWriters.clear();
    _npcs.clear();
    _currentSpawnBotIndex = 0;
    if (_spawnBotsRoutine.IsValid()) {
        _coroutineRunner->StopCoroutine(_spawnBotsRoutine);
        _spawnBotsRoutine = {};
    }
    // A stopped routine does not get to its own last line, so the flag has to be cleared here as
    // well.
    _spawnBotsRunning = false;
}

Hero* GameFactory::CurrentHero() {
    return _hero.Get();
}

HUD* GameFactory::CurrentHud() {
    return _hud.Get();
}

// Passes the writer on as a reader; the cast in Register finds the writer again and puts it in
// both lists.
void GameFactory::RegisteredProgressWriter(ISavedProgress* progressWriter) {
    Register(progressWriter);
}

engine::GameObject* GameFactory::InstantiateRegistered(const std::string& path) {
    return RegisterProgressWatchers(_assetProvider->Instantiate(path));
}

engine::GameObject* GameFactory::InstantiateRegistered(const std::string& path, engine::Vector3 at) {
    return RegisterProgressWatchers(_assetProvider->Instantiate(path, at));
}

engine::GameObject* GameFactory::InstantiateRegistered(const std::string& path, engine::Vector3 at,
                                                       engine::Quaternion rotation) {
    return RegisterProgressWatchers(_assetProvider->Instantiate(path, at, rotation));
}

// Returns the object it was given, so that a create call can be wrapped in it, and lets null
// through. The provider has already woken the objects by now, so their Awake cannot count on being
// in the lists.
engine::GameObject* GameFactory::RegisterProgressWatchers(engine::GameObject* created) {
    if (created == nullptr) {
        return nullptr;
    }
    for (ISavedProgressReader* reader : created->GetComponentsInChildren<ISavedProgressReader>(false)) {
        Register(reader);
    }
    return created;
}

void GameFactory::Register(ISavedProgressReader* progressReader) {
    if (progressReader == nullptr) {
        return;
    }
    // A writer goes into both lists, a plain reader into the reader list alone. Registering the
    // same component twice lists it twice.
    if (auto* writer = dynamic_cast<ISavedProgress*>(progressReader)) {
        _progressWriters.emplace_back(writer);
    }
    _progressReaders.emplace_back(progressReader);
}

}  // namespace game
