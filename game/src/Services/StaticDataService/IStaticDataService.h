#pragma once
// IStaticDataService: the level descriptions, loaded once at start-up and indexed by level number.

#include <memory>
#include <vector>

#include "Infrastructure/Services/IService.h"

namespace game {

class LevelStaticData;

class IStaticDataService : public IService {
public:
    // Loads every description under the levels folder and indexes it by LevelNumber, replacing what an
    // earlier Load() indexed.
    virtual void Load() = 0;
    // The description whose LevelNumber is `sceneKey` (callers pass build index - 1), or null.
    virtual std::shared_ptr<LevelStaticData> ForLevel(int sceneKey) const = 0;
    // Every description, in ascending LevelNumber order (a new list each call).
    virtual std::vector<std::shared_ptr<LevelStaticData>> GetAllLevels() const = 0;
    virtual int LevelCount() const = 0;
};

}  // namespace game
