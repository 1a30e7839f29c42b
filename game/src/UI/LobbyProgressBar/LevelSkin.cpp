/*
 * Binds a skin's material and its level number for reflection.
 */
#include "UI/LobbyProgressBar/LevelSkin.h"

#include "engine/core/Fields.h"

namespace game {

void LevelSkin::Reflect(engine::Fields& fields) {
    fields.Field("Skin", Skin);
    fields.Field("LevelNumber", LevelNumber);
}

}  // namespace game
