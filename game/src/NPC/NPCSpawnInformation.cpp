/*
 * Binds the spawn settings to named fields; the defaults in the class stand until a field is
 * loaded over them.
 */
#include "NPC/NPCSpawnInformation.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"

namespace game {

void NPCSpawnInformation::Reflect(engine::Fields& fields) {
    fields.Field("Range", Range);
    fields.Field("MaxSpawnCount", MaxSpawnCount);
    fields.Field("TimeToSpawnBordersInSeconds", TimeToSpawnBordersInSeconds);
}

PEAKRUN_REGISTER_DATA_ASSET(NPCSpawnInformation);

}  // namespace game
