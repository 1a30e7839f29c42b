#pragma once
// FinishBotPosition: marks the bots' goal on a level, on the trigger volume there. Its position is
// copied into the level description while authoring (LevelStaticData::CollectData); at run time a bot
// entering the volume is stopped through its NPCTrigger, which arrives with the bots' navigation
// together with that contact handler. The hero and other bodies are ignored.

#include "engine/core/Behaviour.h"

namespace game {

class FinishBotPosition : public engine::Behaviour {};

}  // namespace game
