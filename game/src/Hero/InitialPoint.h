#pragma once
// InitialPoint: marks where the hero starts on a level and which way it faces. Read only while
// authoring (LevelStaticData::CollectData copies it into the level description); the game places the
// hero from the description.

#include "engine/core/Behaviour.h"

namespace game {

class InitialPoint : public engine::Behaviour {};

}  // namespace game
