#pragma once
// GoUpPointTrigger: on a side route, sends every bot that passes back on towards its finish.

#include "NPC/PointTrigger.h"

namespace game {

class GoUpPointTrigger final : public PointTrigger {
public:
    void OnEnter(NPCTrigger& npcTrigger) override;
};

}  // namespace game
