#pragma once
// HighJump: a jump-boost pad. When the hero enters _trigger it asks the boost service to show the
// boost offer (IBoostService::ShowNotificationPanel) and then vanishes for the rest of the scene. The
// pad itself does not push the hero; an accepted boost raises the hero's jumps for a while.

#include "Logic/CharacterControllerEnterTrigger.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class IBoostService;

class HighJump : public engine::Behaviour {
public:
    void Reflect(engine::Fields& fields) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnEnter(engine::CharacterController& controller);

    engine::Ref<CharacterControllerEnterTrigger> _trigger;
    IBoostService* _boostService = nullptr;
};

}  // namespace game
