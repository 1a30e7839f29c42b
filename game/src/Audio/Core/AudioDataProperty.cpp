#include "Audio/Core/AudioDataProperty.h"

#include "engine/core/Fields.h"

namespace game {

void AudioDataProperty::Reflect(engine::Fields& fields) {
    fields.Field("Key", Key);
}

}  // namespace game
