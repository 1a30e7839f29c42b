/*
 * Ties the catalogue's list to its file key and registers the type as a data asset.
 */
#include "Hero/SkinsScriptableObject.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"

namespace game {

void SkinsScriptableObject::Reflect(engine::Fields& fields) {
    fields.Field("SkinMaterials", SkinMaterials);
}

PEAKRUN_REGISTER_DATA_ASSET(SkinsScriptableObject);

}  // namespace game
