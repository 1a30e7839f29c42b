/*
 * Runs the panel row's Initialize() from Start(); when the reference is unset, nothing is set up
 * and no error is raised.
 */
#include "UI/SkinPanelsInitializer.h"

#include "UI/SkinPanels.h"
#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"

namespace game {

PEAKRUN_REGISTER_COMPONENT(SkinPanelsInitializer);

void SkinPanelsInitializer::Reflect(engine::Fields& fields) {
    fields.Field("_skinPanels", _skinPanels);
}

void SkinPanelsInitializer::Start() {
    if (SkinPanels* panels = _skinPanels.Get()) {
        panels->Initialize();
    }
}

}  // namespace game
