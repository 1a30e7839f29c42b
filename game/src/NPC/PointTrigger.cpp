/*
 * Ties a course point to the bots entering its volume. Awake adds HandleEnter to the trigger's
 * Enter event, and HandleEnter passes each bot to the virtual OnEnter, where a derived point acts.
 * OnDestroy takes the same handler off again.
 */
#include "NPC/PointTrigger.h"

#include "Logic/NPCTriggerEnter.h"
#include "engine/core/Debug.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

namespace game {

void PointTrigger::Reflect(engine::Fields& fields) {
    fields.Field("_triggerEnter", _triggerEnter);
}

void PointTrigger::OnEnter(NPCTrigger& /*npcTrigger*/) {}

void PointTrigger::Awake() {
    if (NPCTriggerEnter* trigger = _triggerEnter.Get()) {
        trigger->Enter().Add(this, &PointTrigger::HandleEnter);
        // Remembers which trigger holds the handler, so OnDestroy removes it from that one even if
        // _triggerEnter has changed since.
        _subscribed = trigger;
    } else {
        engine::Debug::LogError(std::string(TypeName()) + " on '" + GetGameObject().Name() +
                                "': _triggerEnter is empty; bots pass the point unchanged");
    }
}

void PointTrigger::OnDestroy() {
    // Null when Awake found no trigger; there is then nothing to undo.
    if (NPCTriggerEnter* trigger = _subscribed.Get()) {
        trigger->Enter().Remove(this, &PointTrigger::HandleEnter);
    }
}

void PointTrigger::HandleEnter(NPCTrigger& npcTrigger) {
    OnEnter(npcTrigger);
}

PEAKRUN_REGISTER_COMPONENT(PointTrigger);

}  // namespace game
