#pragma once
// NPCTriggerEnter: the bot-enter trigger (bots are recognised by their NPCTrigger). The bots' course
// points listen to it.

#include "Logic/TriggerEnter.h"
#include "NPC/NPCTrigger.h"

namespace game {

class NPCTriggerEnter final : public TriggerEnter<NPCTrigger> {};

}  // namespace game
