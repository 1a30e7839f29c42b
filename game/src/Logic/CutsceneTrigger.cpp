/*
 * Links a hero trigger to a cutscene: Awake subscribes through the base class, and OnHero starts
 * the cutscene and uses the trigger up.
 */
#include "Logic/CutsceneTrigger.h"

#include "Logic/Cutscene.h"
#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"

namespace game {

void CutsceneTrigger::Reflect(engine::Fields& fields) {
    fields.Field("_cutscene", _cutscene);
    fields.Field("_trigger", _trigger);
}

void CutsceneTrigger::Awake() {
    if (_cutscene.Get() == nullptr) {
        LogUnsetField("_cutscene", "the trigger shows nothing");
    }
    // Runs even when _cutscene is empty; OnHero then just deactivates the object.
    ListenToTrigger("the cutscene is never triggered");
}

void CutsceneTrigger::OnHero(engine::CharacterController& /*controller*/) {
    if (Cutscene* cutscene = _cutscene.Get()) {
        cutscene->Show();
    }
    GetGameObject().SetActive(false);
}

PEAKRUN_REGISTER_COMPONENT(CutsceneTrigger);

}  // namespace game
