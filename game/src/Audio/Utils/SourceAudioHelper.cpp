/*
 * Hands a stored clip to a referenced audio source at start, and lists its fields by name for the
 * engine.
 */
#include "Audio/Utils/SourceAudioHelper.h"

#include "Audio/Core/SourceAudio.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"

namespace game {

void SourceAudioHelper::Start() {
    engine::AudioSource* source = _source.Get();
    // An unset _source skips playback silently; the clip is assigned first because Play starts
    // what the source holds.
    if (_playOnAwake && source != nullptr) {
        source->SetClip(_sound);
        source->Play();
    }
}

void SourceAudioHelper::Reflect(engine::Fields& fields) {
    fields.Field("_sourceAudio", _sourceAudio);
    fields.Field("_clip", _clip);
    fields.Field("_playOnAwake", _playOnAwake);
    fields.Field("_sound", _sound);
    fields.Field("_source", _source);
}

PEAKRUN_REGISTER_COMPONENT(SourceAudioHelper);

}  // namespace game
