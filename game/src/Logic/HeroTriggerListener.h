#pragma once
// HeroTriggerListener<TTrigger, Raised>: the base of course pieces that act on the hero through the
// hero trigger set in their `_trigger` field: the carrying platforms and the speed strip listen to a
// CharacterControllerStay's Stay (HeroStayListener), the jump pad to a CharacterControllerEnterTrigger's
// Enter (HeroEnterListener).
//
// The piece calls ListenToTrigger from its Awake, where it stands among the piece's own setup; OnDestroy
// here stops listening (a piece with an OnDestroy of its own calls this one from it). While it listens,
// OnHero runs with the hero's controller each time the trigger raises the event. An empty `_trigger` at
// ListenToTrigger logs one error (see LogUnsetField) and the piece never hears the hero. The piece lists
// `_trigger` in its own Reflect, in its place among its fields.

#include <string>
#include <string_view>

#include "Logic/CharacterControllerEnterTrigger.h"
#include "Logic/CharacterControllerStay.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics/CharacterController.h"

namespace game {

template <class TTrigger, auto Raised>
class HeroTriggerListener : public engine::Behaviour {
protected:
    // Subscribes OnHero to the trigger's event, or logs that `_trigger` is empty; `effect` says what
    // the piece then fails to do ("the platform does not carry the hero").
    void ListenToTrigger(std::string_view effect) {
        if (TTrigger* trigger = _trigger.Get()) {
            (trigger->*Raised)().Add(this, &HeroTriggerListener::OnHero);
        } else {
            LogUnsetField("_trigger", effect);
        }
    }

    // Undoes ListenToTrigger; nothing when the trigger is empty or already gone.
    void OnDestroy() override {
        if (TTrigger* trigger = _trigger.Get()) {
            (trigger->*Raised)().Remove(this, &HeroTriggerListener::OnHero);
        }
    }

    // The one error line a course piece gives for a field left empty in its content:
    // "<Type> on '<object>': <field> is not set; <effect>", with the piece's registered type name.
    void LogUnsetField(std::string_view field, std::string_view effect) const {
        engine::Debug::LogError(std::string(TypeName()) + " on '" + GetGameObject().Name() +
                                "': " + std::string(field) + " is not set; " + std::string(effect));
    }

    engine::Ref<TTrigger> _trigger;

private:
    // The hero's controller, valid for the call only.
    virtual void OnHero(engine::CharacterController& controller) = 0;
};

using HeroStayListener = HeroTriggerListener<CharacterControllerStay, &CharacterControllerStay::Stay>;
using HeroEnterListener =
    HeroTriggerListener<CharacterControllerEnterTrigger, &CharacterControllerEnterTrigger::Enter>;

}  // namespace game
