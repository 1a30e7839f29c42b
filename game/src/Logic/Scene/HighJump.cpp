/*
 * Ties OnEnter to the trigger in _trigger for the life of this object, and skips the subscription
 * when no trigger is set.
 */
#include "Logic/Scene/HighJump.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"

namespace game::scene {

void HighJump::Awake() {
    if (CharacterControllerEnterTrigger* trigger = _trigger.Get()) {
        trigger->Enter().Add(this, &HighJump::OnEnter);
    }
}

void HighJump::OnDestroy() {
    // The trigger is looked up again because it may have been destroyed first.
    if (CharacterControllerEnterTrigger* trigger = _trigger.Get()) {
        trigger->Enter().Remove(this, &HighJump::OnEnter);
    }
}

void HighJump::OnEnter(engine::CharacterController& /*controller*/) {}

void HighJump::Reflect(engine::Fields& fields) {
    fields.Field("_trigger", _trigger);
}

}  // namespace game::scene

namespace game {
PEAKRUN_REGISTER_COMPONENT(scene::HighJump);
}  // namespace game
