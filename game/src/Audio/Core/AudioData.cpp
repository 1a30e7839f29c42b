/*
 * Gives catalogue entries their ids and maps their members to named fields.
 */
#include "Audio/Core/AudioData.h"

#include "Data/GuidText.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Fields.h"

namespace game {

void AudioData::GenerateID() {
    // An existing id is kept, so whatever refers to the entry by it still matches.
    if (_id.empty()) {
        _id = NewGuidText();
    }
}

void AudioData::Reflect(engine::Fields& fields) {
    fields.Field("_id", _id);
    fields.Field("Key", Key);
    fields.Field("Clip", Clip);
    fields.Field("FolderPath", FolderPath);
    fields.Field("Name", Name);
    fields.Field("Preload", Preload);
}

}  // namespace game
