#pragma once
// AudioProvider: the player behind one SourceAudio. The component forwards every property and
// command to it; the provider fetches the clip for a key from AudioManagement and plays it.
// A provider lives exactly as long as its component; the component calls Update() every frame and
// Dispose() when it is destroyed.

#include <string>

#include "Audio/Core/SourceAudio.h"

namespace game {

class AudioProvider {
public:
    virtual ~AudioProvider() = default;

    virtual float Volume() const = 0;
    virtual void SetVolume(float volume) = 0;
    virtual bool Mute() const = 0;
    virtual void SetMute(bool mute) = 0;
    virtual bool Loop() const = 0;
    virtual void SetLoop(bool loop) = 0;
    virtual float Pitch() const = 0;
    virtual void SetPitch(float pitch) = 0;
    // Playback position in seconds.
    virtual float Time() const = 0;
    virtual void SetTime(float seconds) = 0;
    virtual bool IsPlaying() const = 0;
    virtual void Play(const std::string& key) = 0;
    virtual void PlayOneShot(const std::string& key) = 0;
    virtual void Stop() = 0;
    virtual void Focus() {}
    virtual void UnFocus() {}
    virtual void Update() {}
    virtual void Dispose() {}
    // Volume, Loop, Pitch and Mute from the record, in that order.
    virtual void RefreshSettings(const SourceAudio::AudioSettings& settings) {
        SetVolume(settings.volume);
        SetLoop(settings.loop);
        SetPitch(settings.pitch);
        SetMute(settings.mute);
    }
};

}  // namespace game
