#pragma once
// IGameFactory: creates the hero, HUD and bots of a level from their templates and remembers which of
// the created components read or write the progress record.
//
// The lists hold weak references: a component destroyed with its scene simply reads as null until
// the next Cleanup() empties the lists at the start of the following level load.

#include <memory>
#include <vector>

#include "Data/ISavedProgress.h"
#include "Data/ISavedProgressReader.h"
#include "Infrastructure/Services/IService.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

namespace game {

class AllNPCInformation;
class HUD;
class Hero;
class LevelStaticData;
class NPCSpawnInformation;

class IGameFactory : public IService {
public:
    virtual std::vector<engine::Ref<ISavedProgressReader>>& ProgressReaders() = 0;
    virtual std::vector<engine::Ref<ISavedProgress>>& ProgressWriters() = 0;

    virtual void CreateHero(engine::Vector3 at, engine::Quaternion rotation) = 0;
    virtual void CreateLevel(std::shared_ptr<LevelStaticData> staticData) = 0;
    virtual void CreateHud(bool useTimer) = 0;
    virtual void CreateBots(engine::Vector3 spawnPoint, std::shared_ptr<NPCSpawnInformation> spawnInformation,
                            std::shared_ptr<AllNPCInformation> npcInformation) = 0;
    virtual void Cleanup() = 0;

    // Null before the first level was built; afterwards the last level's, until the next build.
    virtual Hero* CurrentHero() = 0;
    virtual HUD* CurrentHud() = 0;
    virtual std::shared_ptr<LevelStaticData> CurrentLevel() = 0;

    // Registers a component made elsewhere as a progress writer (and reader).
    virtual void RegisteredProgressWriter(ISavedProgress* progressWriter) = 0;
};

}  // namespace game
