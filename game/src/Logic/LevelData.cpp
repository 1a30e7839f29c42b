/*
 * Exposes the level scene's hero start marker to the field system and registers the component.
 */
#include "Logic/LevelData.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"

namespace game {

void LevelData::Reflect(engine::Fields& fields) {
    fields.Field("_initialHeroPosition", _initialHeroPosition);
}

PEAKRUN_REGISTER_COMPONENT(LevelData);

}  // namespace game
