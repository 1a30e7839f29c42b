#pragma once
// NPCTrigger: marks an object as a bot for the course's triggers (NPCTriggerEnter looks for it).
// The bots' navigation gives it its part in the bot's run; for now it only marks.

#include "engine/core/Behaviour.h"

namespace game {

class NPCTrigger : public engine::Behaviour {
public:
    // Switches this marker off (the bot has finished its run).
    void Disable();
};

}  // namespace game
