#pragma once
// WorldData: the world part of the progress record (today only the hero's position on a level).

#include "Data/PositionOnLevel.h"

namespace game {

class WorldData {
public:
    explicit WorldData(int startLevelIndex);

    game::PositionOnLevel PositionOnLevel;

    bool operator==(const WorldData&) const = default;
};

}  // namespace game
