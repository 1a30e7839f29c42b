#pragma once
// JumpDownPointTrigger: where a side route branches off, sends a passing bot to `_point` with the
// chance held by `_jumpDown`; the bot's finish stays as it was (a go-up point sends it on there).

#include "NPC/PointTrigger.h"
#include "engine/core/Transform.h"

namespace game {

class NavMeshLinkJumpDown;

class JumpDownPointTrigger final : public PointTrigger {
public:
    void OnEnter(NPCTrigger& npcTrigger) override;

    void Reflect(engine::Fields& fields) override;

    // Where the side route sends a bot (null when unset or gone); the level checker follows it.
    engine::Transform* Point() const { return _point.Get(); }

private:
    engine::Ref<engine::Transform> _point;
    engine::Ref<NavMeshLinkJumpDown> _jumpDown;
};

}  // namespace game
