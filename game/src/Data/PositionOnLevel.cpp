/*
 * Fills a saved position, either in full or as a level number with the zero position that means
 * nothing saved.
 */
#include "Data/PositionOnLevel.h"

namespace game {

PositionOnLevel::PositionOnLevel(int levelIndex, Vector3Data position, Vector3Data rotation)
    : LevelIndex(levelIndex), Position(position), Rotation(rotation) {}

PositionOnLevel::PositionOnLevel(int initialLevelIndex)
    : LevelIndex(initialLevelIndex), Position(0.0f, 0.0f, 0.0f), Rotation(0.0f, 0.0f, 0.0f) {}

}  // namespace game
