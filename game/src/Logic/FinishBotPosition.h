#pragma once
// FinishBotPosition: marks the bots' goal on a level, on the trigger volume there. Its position is
// copied into the level description while authoring (LevelStaticData::CollectData); at run time a bot
// entering the volume is stopped and hidden through its NPCTrigger. The hero and other bodies are
// ignored.

#include "engine/core/Behaviour.h"

namespace game {

class FinishBotPosition : public engine::Behaviour {
public:
    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
