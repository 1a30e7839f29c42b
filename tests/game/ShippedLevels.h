#pragma once
// The game's own levels as the tests see them: read from the repository's level descriptions
// (assets/Resources/Static Data/Levels/LevelN.json, N from 1 without gaps).

#include <vector>

namespace peakrun::testing {

// The numbers of the levels whose description spawns bots, in ascending order.
std::vector<int> ShippedLevelsWithBots();

}  // namespace peakrun::testing
