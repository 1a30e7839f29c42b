#pragma once
// scene::HighJump: an older jump pad kept so that scenes naming it still load. It listens to a
// hero-enter trigger and does nothing when the hero enters. Registered as "scene::HighJump"; the
// working pad is game::HighJump.

#include "Logic/CharacterControllerEnterTrigger.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game::scene {

class HighJump : public engine::Behaviour {
public:
    void Reflect(engine::Fields& fields) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnEnter(engine::CharacterController& controller);

    engine::Ref<CharacterControllerEnterTrigger> _trigger;
};

}  // namespace game::scene
