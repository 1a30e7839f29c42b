/*
 * Exposes the label's text as the reflected field "text".
 */
#include "NPC/NicknameLabel.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"

namespace game {

void NicknameLabel::Reflect(engine::Fields& fields) {
    fields.Field("text", _text);
}

PEAKRUN_REGISTER_COMPONENT(NicknameLabel);

}  // namespace game
