#pragma once
// AudioSourceAudioExtension: small helpers around SourceAudio: playing an entry referenced by an
// AudioDataProperty, and copying the twelve engine-source fields of an AudioSettings record onto an
// engine audio source (volume, loop, mute and pitch go through the provider instead).

#include "Audio/Core/AudioDataProperty.h"
#include "Audio/Core/SourceAudio.h"

namespace engine {
class AudioSource;
}

namespace game {

class AudioSourceAudioExtension {
public:
    static void Play(SourceAudio& sourceAudio, const AudioDataProperty& audioDataProperty);
    static void PlayOneShot(SourceAudio& sourceAudio, const AudioDataProperty& audioDataProperty);
    static void SetData(engine::AudioSource& audioSource, const SourceAudio::AudioSettings& settings);
};

}  // namespace game
