/*
 * Starts a record at the given level, without a saved position.
 */
#include "Data/PlayerProgress.h"

namespace game {

PlayerProgress::PlayerProgress(int startLevelIndex) : WorldData(startLevelIndex) {}

}  // namespace game
