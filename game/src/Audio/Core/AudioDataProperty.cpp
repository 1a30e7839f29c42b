/*
 * Maps a sound reference to named fields, two of them sharing one member.
 */
#include "Audio/Core/AudioDataProperty.h"

#include "engine/core/Fields.h"

namespace game {

void AudioDataProperty::Reflect(engine::Fields& fields) {
    fields.Field("_id", _id);
    fields.Field("_key", _key);
    fields.Field("Key", _key);
}

}  // namespace game
