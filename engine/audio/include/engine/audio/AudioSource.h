#pragma once
// AudioSource: plays clips from its object, flat or placed in 3D at its transform.
//
// Playback runs on the audio clock: the unscaled frame clock (scaled time and the time scale do not
// touch sound), held while the listener is paused or the source is paused. Time() is the playback
// position in clip seconds (it runs faster at a higher pitch); a clip that ends by itself stops and
// reads 0 again; a looping clip wraps. A clip still loading starts when it has loaded; a clip that
// failed to load plays nothing and the source stops. PlayOneShot layers a clip over whatever plays
// without touching the source's clip, Time() or its loop. Deactivating the object stops the source.
//
// Editor fields (as in content): clip, playOnAwake, volume, pitch, loop, mute, output (mixer group),
// bypassEffects, bypassListenerEffects, bypassReverbZones, stereoPan, spatialBlend (0 flat ..
// 1 positional), reverbZoneMix, dopplerLevel, spread, rolloffMode, minDistance, maxDistance.
// The reverb and bypass switches are kept for content; the mix has no effects to bypass.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixerGroupRef.h"
#include "engine/core/Behaviour.h"

namespace engine {

class AudioMixerGroup;

enum class AudioRolloffMode { Logarithmic = 0, Linear = 1, Custom = 2 };

class AudioSource : public Behaviour {
public:
    AudioSource();
    ~AudioSource() override;

    const std::shared_ptr<AudioClip>& Clip() const { return _clip; }
    // Stops what the source plays when the clip changes.
    void SetClip(std::shared_ptr<AudioClip> clip);

    // Starts the clip from Time() (0 unless set since the last stop); restarts it when playing.
    void Play();
    void Stop();
    void Pause();
    void UnPause();
    void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1.0f);
    // The source's clip is playing (or waiting for its clip to load), or a one-shot is.
    bool IsPlaying() const;
    float Time() const { return static_cast<float>(_main.Position); }
    // Clamped to the clip's length.
    void SetTime(float seconds);

    float Volume() const { return _volume; }
    void SetVolume(float volume);  // clamped to 0..1
    float Pitch() const { return _pitch; }
    void SetPitch(float pitch);    // kept above 0
    bool Loop() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }
    bool Mute() const { return _mute; }
    void SetMute(bool mute) { _mute = mute; }
    bool PlayOnAwake() const { return _playOnAwake; }
    void SetPlayOnAwake(bool play) { _playOnAwake = play; }

    AudioMixerGroup* OutputAudioMixerGroup() const;
    void SetOutputAudioMixerGroup(AudioMixerGroupRef group) { _output = std::move(group); }
    const AudioMixerGroupRef& OutputRef() const { return _output; }

    bool BypassEffects() const { return _bypassEffects; }
    void SetBypassEffects(bool value) { _bypassEffects = value; }
    bool BypassListenerEffects() const { return _bypassListenerEffects; }
    void SetBypassListenerEffects(bool value) { _bypassListenerEffects = value; }
    bool BypassReverbZones() const { return _bypassReverbZones; }
    void SetBypassReverbZones(bool value) { _bypassReverbZones = value; }
    float StereoPan() const { return _stereoPan; }
    void SetStereoPan(float pan);            // -1..1
    float SpatialBlend() const { return _spatialBlend; }
    void SetSpatialBlend(float blend);       // 0..1
    float ReverbZoneMix() const { return _reverbZoneMix; }
    void SetReverbZoneMix(float mix) { _reverbZoneMix = mix; }
    float DopplerLevel() const { return _dopplerLevel; }
    void SetDopplerLevel(float level) { _dopplerLevel = level; }
    float Spread() const { return _spread; }
    void SetSpread(float degrees) { _spread = degrees; }
    AudioRolloffMode RolloffMode() const { return _rolloffMode; }
    void SetRolloffMode(AudioRolloffMode mode) { _rolloffMode = mode; }
    float MinDistance() const { return _minDistance; }
    void SetMinDistance(float distance);
    float MaxDistance() const { return _maxDistance; }
    void SetMaxDistance(float distance);

    void Reflect(Fields& fields) override;

    // --- For the audio system ---
    struct Voice {
        std::shared_ptr<AudioClip> Clip;
        double Position = 0.0;
        float VolumeScale = 1.0f;
        std::uint64_t Id = 0;      // backend voice, 0 before it started sounding
        bool OneShot = false;
    };
    // Advances the clock by `seconds` of real time; ends what reached its end.
    void Advance(double seconds);
    // The source's own clip is playing (or waiting to load).
    bool HasMainVoice() const { return _playing; }
    Voice& MainVoice() { return _main; }
    std::vector<Voice>& OneShots() { return _oneShots; }
    bool IsPaused() const { return _paused; }

protected:
    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void StopVoices();

    std::shared_ptr<AudioClip> _clip;
    bool _playOnAwake = false;
    float _volume = 1.0f;
    float _pitch = 1.0f;
    bool _loop = false;
    bool _mute = false;
    AudioMixerGroupRef _output;
    bool _bypassEffects = false;
    bool _bypassListenerEffects = false;
    bool _bypassReverbZones = false;
    float _stereoPan = 0.0f;
    float _spatialBlend = 0.0f;
    float _reverbZoneMix = 1.0f;
    float _dopplerLevel = 1.0f;
    float _spread = 0.0f;
    AudioRolloffMode _rolloffMode = AudioRolloffMode::Logarithmic;
    float _minDistance = 1.0f;
    float _maxDistance = 500.0f;

    bool _playing = false;
    bool _paused = false;
    Voice _main;
    std::vector<Voice> _oneShots;
};

}  // namespace engine
