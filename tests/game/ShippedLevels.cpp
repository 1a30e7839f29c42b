/*
 * Counts level files up from 1 until one cannot be opened and keeps the numbers of those that ask
 * for bots.
 */
#include "ShippedLevels.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

namespace peakrun::testing {

std::vector<int> ShippedLevelsWithBots() {
    std::vector<int> levels;
    for (int level = 1;; ++level) {
        std::ifstream in(std::string(PEAKRUN_SOURCE_DIR) + "/assets/Resources/Static Data/Levels/Level" +
                             std::to_string(level) + ".json",
                         std::ios::binary);
        if (!in) {
            break;
        }
        // Broken JSON gives a discarded value instead of an exception, so that level is skipped
        // and the count goes on.
        const nlohmann::json description = nlohmann::json::parse(in, nullptr, false);
        if (description.is_object() && description.value("SpawnBots", false)) {
            levels.push_back(level);
        }
    }
    return levels;
}

}  // namespace peakrun::testing
