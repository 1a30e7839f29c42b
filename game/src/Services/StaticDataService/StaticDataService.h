#pragma once
// StaticDataService: the level descriptions from the resource folder "Static Data/Levels".
//
// Two descriptions with the same LevelNumber are a setup fault: Load() logs one error naming both
// files and keeps the one whose file sorts first, so the game still starts. An empty folder gives no
// levels (LevelCount() 0).

#include <map>
#include <string>

#include "Services/StaticDataService/IStaticDataService.h"

namespace game {

class StaticDataService final : public IStaticDataService {
public:
    static constexpr const char* LevelsDataPath = "Static Data/Levels";

    void Load() override;
    std::shared_ptr<LevelStaticData> ForLevel(int sceneKey) const override;
    std::vector<std::shared_ptr<LevelStaticData>> GetAllLevels() const override;
    int LevelCount() const override;

    // Whether the last Load() met a duplicate level number.
    bool HasLoadErrors() const { return _hasLoadErrors; }

private:
    std::map<int, std::shared_ptr<LevelStaticData>> _levels;
    bool _hasLoadErrors = false;
};

}  // namespace game
