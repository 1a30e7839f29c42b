#pragma once
// NPCSpawnInformation: how many bots a level gets, where and when (one data asset per game, handed to
// the factory through the start-up chain).

#include "engine/core/DataAsset.h"
#include "engine/core/Vector2.h"

namespace game {

class NPCSpawnInformation : public engine::DataAsset {
public:
    // Half the side, in metres, of the square around the spawn point in which bots are placed.
    float Range = 1.0f;
    // How many bots are created: 4.5 gives five, 0 or less none.
    float MaxSpawnCount = 12.0f;
    // Shortest (x) and longest (y) wait, in seconds of game time, before each bot starts.
    engine::Vector2 TimeToSpawnBordersInSeconds{1.0f, 10.0f};

    void Reflect(engine::Fields& fields) override;
};

}  // namespace game
