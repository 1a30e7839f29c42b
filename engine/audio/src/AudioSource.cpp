/*
 * Keeps the playback state of one source: a main voice for its clip and a list of one-shot voices
 * laid over it. Play and PlayOneShot only set up and record voices, while Advance moves their
 * positions and removes those that have ended. Awake enters the source in the shared AudioWorld
 * list and the destructor takes it out. Stopping and seeking go through AudioWorld by voice id.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "AudioWorld.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"

namespace engine {
namespace {

// Above zero, so a playing position always moves forward and a clip that does not loop reaches its
// end.
constexpr float kMinimumPitch = 0.01f;

// Moves a voice on by `seconds`; false once it has ended (a looping voice never ends).
bool AdvanceVoice(AudioSource::Voice& voice, double seconds, float pitch, bool loop) {
    // A failed clip counts as ended, so the source stops instead of waiting for samples that will
    // not come.
    if (!voice.Clip || voice.Clip->State() == AudioClip::LoadState::Failed) {
        return false;
    }
    if (!voice.Clip->IsLoaded()) {
        return true;  // starts when it has loaded
    }
    const double length = voice.Clip->Length();
    // Position is in clip seconds: 0.5 s of real time at pitch 2 moves it by 1.0.
    voice.Position += seconds * pitch;
    if (voice.Position < length) {
        return true;
    }
    // The length check keeps fmod from dividing by zero, so an empty clip ends even when looping.
    // The remainder carries the overshoot into the next round: in a 2.0 s clip, 2.2 becomes 0.2,
    // and a step longer than several rounds still lands inside.
    if (loop && length > 0.0) {
        voice.Position = std::fmod(voice.Position, length);
        return true;
    }
    return false;
}

}  // namespace

AudioSource::AudioSource() = default;

AudioSource::~AudioSource() {
    AudioWorld& world = AudioWorld::Get();
    StopVoices();
    // The list holds raw pointers, so the source must leave it before its memory goes. Erasing
    // does nothing for a source that never woke.
    std::erase(world.Sources, this);
}

void AudioSource::Awake() {
    AudioSystem::Install();
    AudioWorld& world = AudioWorld::Get();
    // Keeps the source in the list once, as a second entry would advance its clock twice per
    // frame.
    if (std::find(world.Sources.begin(), world.Sources.end(), this) == world.Sources.end()) {
        world.Sources.push_back(this);
    }
}

void AudioSource::Start() {
    if (_playOnAwake && _clip) {
        Play();
    }
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::OnDestroy() {
    Stop();
}

void AudioSource::StopVoices() {
    AudioWorld& world = AudioWorld::Get();
    world.StopVoice(_main.Id);
    for (Voice& shot : _oneShots) {
        world.StopVoice(shot.Id);
    }
    _oneShots.clear();
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    if (clip == _clip) {
        return;
    }
    // Runs before the swap and also ends one-shots and returns the position to 0. Setting the same
    // clip again returns earlier and disturbs nothing.
    Stop();
    _clip = std::move(clip);
}

void AudioSource::Play() {
    if (!_clip) {
        return;
    }
    AudioWorld& world = AudioWorld::Get();
    // Only a restart rewinds. When stopped, a position given by SetTime is kept, so the order is
    // Stop, SetTime, Play. A paused source still counts as playing here and starts over.
    if (_playing) {
        world.StopVoice(_main.Id);
        _main.Position = 0.0;
    }
    _playing = true;
    _paused = false;
    // The voice holds its own reference to the clip, released when it stops or ends.
    _main.Clip = _clip;
    _main.OneShot = false;
    world.Record(*this, *_clip, false);
}

void AudioSource::Stop() {
    AudioWorld::Get().StopVoice(_main.Id);
    _playing = false;
    _paused = false;
    _main.Position = 0.0;
    _main.Clip.reset();
    // Ends the one-shots as well, so Stop silences the whole source, not just its clip.
    StopVoices();
}

void AudioSource::Pause() {
    // One flag holds the main voice and the one-shots together. It stays set until UnPause, Play
    // or Stop, so a one-shot added meanwhile waits too.
    _paused = true;
}

void AudioSource::UnPause() {
    _paused = false;
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
    if (!clip) {
        return;
    }
    AudioWorld::Get().Record(*this, *clip, true);
    Voice shot;
    shot.Clip = std::move(clip);
    // Negative scales become 0, but there is no upper limit, so a scale above 1 is kept.
    shot.VolumeScale = std::max(0.0f, volumeScale);
    shot.OneShot = true;
    _oneShots.push_back(std::move(shot));
}

bool AudioSource::IsPlaying() const {
    return (_playing && !_paused) || (!_oneShots.empty() && !_paused);
}

void AudioSource::SetTime(float seconds) {
    // Until the clip has loaded its length counts as 0, so the position becomes 0 whatever was
    // asked for.
    double length = _clip && _clip->IsLoaded() ? _clip->Length() : 0.0;
    _main.Position = std::clamp(static_cast<double>(seconds), 0.0, std::max(0.0, length));
    // Id 0 means the voice has not started sounding, so there is nothing to seek yet; the stored
    // position is enough.
    if (_playing && _main.Id != 0) {
        AudioWorld::Get().SeekVoice(_main.Id, _main.Position);
    }
}

void AudioSource::SetVolume(float volume) {
    _volume = std::clamp(volume, 0.0f, 1.0f);
}

void AudioSource::SetPitch(float pitch) {
    _pitch = std::max(kMinimumPitch, pitch);
}

void AudioSource::SetStereoPan(float pan) {
    _stereoPan = std::clamp(pan, -1.0f, 1.0f);
}

void AudioSource::SetSpatialBlend(float blend) {
    _spatialBlend = std::clamp(blend, 0.0f, 1.0f);
}

void AudioSource::SetMinDistance(float distance) {
    _minDistance = std::max(0.0f, distance);
}

void AudioSource::SetMaxDistance(float distance) {
    // Held against the current minimum, so set the minimum first: with a minimum of 5, asking for
    // 3 gives 5.
    _maxDistance = std::max(_minDistance, distance);
}

AudioMixerGroup* AudioSource::OutputAudioMixerGroup() const {
    return _output.Resolve();
}

void AudioSource::Advance(double seconds) {
    if (_paused) {
        return;
    }
    AudioWorld& world = AudioWorld::Get();
    // A main voice that ends by itself leaves the one-shots running, unlike Stop.
    if (_playing && !AdvanceVoice(_main, seconds, _pitch, _loop)) {
        world.StopVoice(_main.Id);
        _playing = false;
        _main.Position = 0.0;
        _main.Clip.reset();
    }
    for (auto it = _oneShots.begin(); it != _oneShots.end();) {
        // One-shots follow the source's pitch but ignore its loop switch, so each loaded one comes
        // to an end.
        if (AdvanceVoice(*it, seconds, _pitch, false)) {
            ++it;
        } else {
            world.StopVoice(it->Id);
            it = _oneShots.erase(it);
        }
    }
}

void AudioSource::Reflect(Fields& fields) {
    // These names are the keys used in content, so renaming one cuts off the values saved under
    // it.
    fields.Field("clip", _clip);
    fields.Field("playOnAwake", _playOnAwake);
    fields.Field("volume", _volume);
    fields.Field("pitch", _pitch);
    fields.Field("loop", _loop);
    fields.Field("mute", _mute);
    fields.Field("output", _output);
    fields.Field("bypassEffects", _bypassEffects);
    fields.Field("bypassListenerEffects", _bypassListenerEffects);
    fields.Field("bypassReverbZones", _bypassReverbZones);
    fields.Field("stereoPan", _stereoPan);
    fields.Field("spatialBlend", _spatialBlend);
    fields.Field("reverbZoneMix", _reverbZoneMix);
    fields.Field("dopplerLevel", _dopplerLevel);
    fields.Field("spread", _spread);
    fields.Field("rolloffMode", _rolloffMode);
    fields.Field("minDistance", _minDistance);
    fields.Field("maxDistance", _maxDistance);
}

PEAKRUN_REGISTER_COMPONENT(AudioSource);

}  // namespace engine
