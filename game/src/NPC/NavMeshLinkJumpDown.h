#pragma once
// NavMeshLinkJumpDown: the chance (0..1, default one half) that a bot passing a jump-down point turns
// aside onto the lower route.

#include "engine/core/Behaviour.h"

namespace game {

class NavMeshLinkJumpDown : public engine::Behaviour {
public:
    float ChanceToJumpDown() const { return _chanceToJumpDown; }
    // A fresh draw: true with probability ChanceToJumpDown() (always at 1, never at 0).
    bool NeedJumpDown() const;

    void Reflect(engine::Fields& fields) override;

protected:
    void Awake() override;

private:
    float _chanceToJumpDown = 0.5f;
};

}  // namespace game
