/*
 * Binds both gradient colours to their field names for reflection.
 */
#include "UI/LobbyProgressBar/GradientColor.h"

#include "engine/core/Fields.h"

namespace game {

void GradientColor::Reflect(engine::Fields& fields) {
    fields.Field("Color1", Color1);
    fields.Field("Color2", Color2);
}

}  // namespace game
