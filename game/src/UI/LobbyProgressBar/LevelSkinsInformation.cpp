/*
 * Binds the skin list for reflection and registers the type as a data asset.
 */
#include "UI/LobbyProgressBar/LevelSkinsInformation.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"

namespace game {

void LevelSkinsInformation::Reflect(engine::Fields& fields) {
    fields.Field("Skins", Skins);
}

PEAKRUN_REGISTER_DATA_ASSET(LevelSkinsInformation);

}  // namespace game
