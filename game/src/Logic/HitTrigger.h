#pragma once
// HitTrigger: a hazard. The hero touching it counts a death and is sent back to its last save point
// on this level, behind the loading curtain (see LevelTransferTrigger for the order of events).

#include "Logic/LevelTransferTrigger.h"

namespace game {

class HitTrigger final : public LevelTransferTrigger {
public:
    bool StayOnThisLevel() const override { return true; }
    // The active scene's build index, or the lobby (1) when that is past the last scene.
    int NextSceneIndex() const override;
    // Counts the death (SaveLoadSystem::AddDeathCount).
    void BeforeTriggered() override;
    int NextLevelNumber() const override { return CurrentLevelNumber() + 1; }
};

}  // namespace game
