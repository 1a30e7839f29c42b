#pragma once
// HighJump: a jump-boost pad. When the hero enters _trigger it asks the boost service to show the
// boost offer (IBoostService::ShowNotificationPanel) and then vanishes for the rest of the scene. The
// pad itself does not push the hero; an accepted boost raises the hero's jumps for a while.

#include "Logic/HeroTriggerListener.h"
#include "engine/core/Ref.h"

namespace game {

class IBoostService;

class HighJump : public HeroEnterListener {
public:
    void Reflect(engine::Fields& fields) override;

protected:
    void Awake() override;

private:
    void OnHero(engine::CharacterController& controller) override;

    IBoostService* _boostService = nullptr;
};

}  // namespace game
