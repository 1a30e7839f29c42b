#pragma once
// PositionOnLevel: where the hero last saved on one level. LevelIndex is the level number (scene build
// index - 1); Position is in world metres and Rotation in Euler degrees. A Position of exactly (0, 0, 0)
// means "no saved position on this level": the hero then starts at the level's start point.

#include "Data/Vector3Data.h"

namespace game {

class PositionOnLevel {
public:
    PositionOnLevel(int levelIndex, Vector3Data position, Vector3Data rotation);
    // The level alone, with position and rotation at (0, 0, 0).
    explicit PositionOnLevel(int initialLevelIndex);

    int LevelIndex = 0;
    Vector3Data Position;
    Vector3Data Rotation;

    bool operator==(const PositionOnLevel&) const = default;
};

}  // namespace game
