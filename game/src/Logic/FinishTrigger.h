#pragma once
// FinishTrigger: the finish of a level. The hero touching it raises the maximum reached level to at
// least the next level, sets the current save point back to 0, and loads the next scene, or the lobby
// when the next level is marked not opened or this is the last scene of the build (see
// LevelTransferTrigger for the order of events).

#include "Logic/LevelTransferTrigger.h"

namespace game {

class FinishTrigger final : public LevelTransferTrigger {
public:
    // SaveLoadSystem::TrySaveMaxReachedLevel(current level + 1), then SaveCurrentSavePointIndex(0).
    void BeforeTriggered() override;
    int NextLevelNumber() const override { return CurrentLevelNumber() + 1; }
};

}  // namespace game
