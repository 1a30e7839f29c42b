/*
 * Loads the level descriptions and serves them from a map keyed by LevelNumber. Load() sorts them,
 * drops duplicates and then puts the finished map in place; the lookups only read that map, so
 * before the first Load() they find no levels.
 */
#include "Services/StaticDataService/StaticDataService.h"

#include <algorithm>

#include "StaticData/LevelStaticData.h"
#include "engine/core/Debug.h"
#include "engine/core/Resources.h"

namespace game {

void StaticDataService::Load() {
    std::vector<std::shared_ptr<LevelStaticData>> loaded =
        engine::Resources::LoadAll<LevelStaticData>(LevelsDataPath);
    // Stable: among equal numbers the file that sorts first stays first, and is the one kept.
    std::stable_sort(loaded.begin(), loaded.end(),
                     [](const auto& a, const auto& b) { return a->LevelNumber < b->LevelNumber; });

    // Filled from empty, so a level found by an earlier Load() but gone now does not linger.
    std::map<int, std::shared_ptr<LevelStaticData>> levels;
    _hasLoadErrors = false;
    for (const std::shared_ptr<LevelStaticData>& level : loaded) {
        // emplace leaves an existing entry alone: with numbers 1, 2, 2 the second 2 is not
        // inserted, and `it` points to the first one.
        auto [it, inserted] = levels.emplace(level->LevelNumber, level);
        if (!inserted) {
            _hasLoadErrors = true;
            engine::Debug::LogError("Resources/" + it->second->ResourcePath() + ".json and Resources/" +
                                    level->ResourcePath() + ".json both have LevelNumber " +
                                    std::to_string(level->LevelNumber) + "; the second one is ignored");
        }
    }
    _levels = std::move(levels);
}

std::shared_ptr<LevelStaticData> StaticDataService::ForLevel(int sceneKey) const {
    auto it = _levels.find(sceneKey);
    return it == _levels.end() ? nullptr : it->second;
}

std::vector<std::shared_ptr<LevelStaticData>> StaticDataService::GetAllLevels() const {
    std::vector<std::shared_ptr<LevelStaticData>> all;
    all.reserve(_levels.size());
    // The map iterates in ascending key order, so no sort is needed here.
    for (const auto& entry : _levels) {
        all.push_back(entry.second);
    }
    return all;
}

int StaticDataService::LevelCount() const {
    return static_cast<int>(_levels.size());
}

}  // namespace game
