#pragma once
// PlayerProgress: the progress record, the one piece of game state stored as a structured record
// (as JSON text under the save key "Progress"; see SaveLoadService). It remembers the level and the
// hero's position and rotation at the last save point reached.
//
// One record lives for the whole run in the persistent-progress service; progress writers change it in
// place when the game saves, readers take it after a level has been built.

#include "Data/WorldData.h"

namespace game {

class PlayerProgress {
public:
    explicit PlayerProgress(int startLevelIndex);

    game::WorldData WorldData;

    bool operator==(const PlayerProgress&) const = default;
};

}  // namespace game
