#pragma once
// SourceAudio: an object's sound source, playing catalogue sounds by key through its provider.
//
// Created: it makes an EngineAudioProvider (which finds or adds the engine AudioSource on this
// object) and hands it the editor settings (RefreshData). Enabled: it follows AppFocusHandle's focus
// reports and passes them to the provider. Every frame the provider watches for the end of the clip.
//
// Play(key) stops what plays, sets CurrentKey at once and plays the key (the clip starts when it
// has been fetched); PlayOneShot(key) plays over it and leaves CurrentKey alone; Stop() empties
// CurrentKey and stops. OnFinished is raised when a clip started by Play ends (every pass, when
// looping), never for a stopped clip or a one-shot.

#include <memory>
#include <string>

#include "Audio/Providers/AudioProviderType.h"
#include "engine/audio/AudioMixerGroupRef.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace game {

class AudioProvider;

class SourceAudio : public engine::Behaviour {
public:
    // The playback settings handed to a provider, in this order.
    struct AudioSettings {
        float volume = 1.0f;
        bool loop = false;
        bool mute = false;
        float pitch = 1.0f;
        engine::AudioMixerGroupRef mixerGroup;
        bool bypassEffects = false;
        bool bypassListenerEffects = false;
        bool bypassReverbZones = false;
        float stereoPan = 0.0f;
        float spatialBlend = 0.0f;
        float reverbZoneMix = 1.0f;
        float dopplerLevel = 1.0f;
        float spread = 0.0f;
        int volumeRolloff = 0;
        float minDistance = 1.0f;
        float maxDistance = 500.0f;
    };

    SourceAudio();
    ~SourceAudio() override;

    // The key last given to Play; "" after Stop.
    std::string CurrentKey;
    engine::Event<> OnFinished;

    void Play(const std::string& key);
    void PlayOneShot(const std::string& key);
    void Stop();

    float Volume() const;
    void SetVolume(float volume);
    bool Mute() const;
    void SetMute(bool mute);
    bool Loop() const;
    void SetLoop(bool loop);
    float Pitch() const;
    void SetPitch(float pitch);
    float Time() const;
    void SetTime(float seconds);
    bool IsPlaying() const;

    // Hands the configuration fields to the provider.
    void RefreshData();
    void Focus();
    void UnFocus();
    // Raises OnFinished.
    void ClipFinished();

    AudioProvider* CurrentProvider() const { return _currentProvider.get(); }
    const AudioSettings& Settings() const { return _settings; }

    void Reflect(engine::Fields& fields) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;

private:
    // Made when the component is created (or first used, on an object not yet active).
    AudioProvider& Provider();
    const AudioProvider& Provider() const;

    AudioProviderType _provider = AudioProviderType::Engine;
    // The editor fields (_volume, _loop, ... _maxDistance), kept as the record they are handed on as.
    AudioSettings _settings;

    std::unique_ptr<AudioProvider> _currentProvider;
};

}  // namespace game
