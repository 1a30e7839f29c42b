#pragma once
// MoveHeroToNextSavePoint: the skip ahead for a player who keeps failing. TryMove() asks for a
// rewarded advert; once it has been watched, Move(true) clears the death count and puts the hero on
// the save point after the last one touched. The level's SavePoints list holds save point i at entry
// i (the start save point, index 0, first), so that is entry CurrentSavePointIndex + 1. Past the last
// save point the death count is still cleared and the hero stays where it is. Reads the current level and hero from the
// factory when created, so it must be created with the HUD.

#include <vector>

#include "StaticData/LevelStaticData.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class Hero;

class MoveHeroToNextSavePoint : public engine::Behaviour {
public:
    void TryMove();
    void Move(bool success);

protected:
    void Awake() override;

private:
    std::vector<LevelStaticData::Point> _savePoints;
    engine::Ref<Hero> _hero;
};

}  // namespace game
