#include "NPC/AllNPCInformation.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"

namespace game {

void AllNPCInformation::Reflect(engine::Fields& fields) {
    fields.Field("Names", Names);
    fields.Field("Skins", Skins);
    fields.Field("Phrases", Phrases);
}

PEAKRUN_REGISTER_DATA_ASSET(AllNPCInformation);

}  // namespace game
