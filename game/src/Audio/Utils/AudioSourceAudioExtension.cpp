/*
 * Connects AudioDataProperty entries and AudioSettings records to the objects that play them. Play
 * goes through SourceAudio itself, while PlayOneShot goes directly to its current provider, and
 * SetData writes to an engine source without involving either.
 */
#include "Audio/Utils/AudioSourceAudioExtension.h"

#include "Audio/Providers/AudioProvider.h"
#include "engine/audio/AudioSource.h"

namespace game {

void AudioSourceAudioExtension::Play(SourceAudio& sourceAudio, const AudioDataProperty& audioDataProperty) {
    sourceAudio.Play(audioDataProperty.Key());
}

void AudioSourceAudioExtension::PlayOneShot(SourceAudio& sourceAudio, const AudioDataProperty& audioDataProperty) {
    // The provider is dereferenced unchecked, so the source must already have one.
    sourceAudio.CurrentProvider()->PlayOneShot(audioDataProperty.Key());
}

void AudioSourceAudioExtension::SetData(engine::AudioSource& audioSource, const SourceAudio::AudioSettings& settings) {
    audioSource.SetOutputAudioMixerGroup(settings.mixerGroup);
    audioSource.SetBypassEffects(settings.bypassEffects);
    audioSource.SetBypassListenerEffects(settings.bypassListenerEffects);
    audioSource.SetBypassReverbZones(settings.bypassReverbZones);
    audioSource.SetStereoPan(settings.stereoPan);
    audioSource.SetSpatialBlend(settings.spatialBlend);
    audioSource.SetReverbZoneMix(settings.reverbZoneMix);
    audioSource.SetDopplerLevel(settings.dopplerLevel);
    audioSource.SetSpread(settings.spread);
    // The cast keeps the number as it is, so volumeRolloff must use the same numbering as
    // engine::AudioRolloffMode.
    audioSource.SetRolloffMode(static_cast<engine::AudioRolloffMode>(settings.volumeRolloff));
    audioSource.SetMinDistance(settings.minDistance);
    audioSource.SetMaxDistance(settings.maxDistance);
}

}  // namespace game
