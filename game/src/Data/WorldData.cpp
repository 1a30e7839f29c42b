/*
 * Starts the world part at the given level, position zeroed.
 */
#include "Data/WorldData.h"

namespace game {

WorldData::WorldData(int startLevelIndex) : PositionOnLevel(startLevelIndex) {}

}  // namespace game
