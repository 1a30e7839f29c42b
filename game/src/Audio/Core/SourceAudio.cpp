/*
 * Puts a key-based playback component in front of a provider that does the actual playing.
 * Commands and getters go through Provider(), which creates the provider on first use and hands it
 * the settings record. The setters write both the record and the provider, while getters read the
 * provider alone. Update drives the provider each frame, and the provider calls back through
 * ClipFinished when a clip ends.
 */
#include "Audio/Core/SourceAudio.h"

#include "Audio/Core/AppFocusHandle.h"
#include "Audio/Providers/EngineAudioProvider.h"
#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"

namespace game {

SourceAudio::SourceAudio() = default;
// Defined here, where AudioProvider is a complete type, because the unique_ptr member has to
// delete it.
SourceAudio::~SourceAudio() = default;

void SourceAudio::Awake() {
    Provider();
}

AudioProvider& SourceAudio::Provider() {
    if (!_currentProvider) {
        // Must be stored before RefreshData, which calls Provider() again and would otherwise
        // recurse without end.
        _currentProvider = std::make_unique<EngineAudioProvider>(*this);
        RefreshData();
    }
    return *_currentProvider;
}

const AudioProvider& SourceAudio::Provider() const {
    // A getter may be the first use, so it shares the path that creates the provider.
    return const_cast<SourceAudio*>(this)->Provider();
}

void SourceAudio::OnEnable() {
    AppFocusHandle::OnFocus.Add(this, &SourceAudio::Focus);
    AppFocusHandle::OnUnfocus.Add(this, &SourceAudio::UnFocus);
}

void SourceAudio::OnDisable() {
    AppFocusHandle::OnFocus.Remove(this, &SourceAudio::Focus);
    AppFocusHandle::OnUnfocus.Remove(this, &SourceAudio::UnFocus);
}

void SourceAudio::Update() {
    Provider().Update();
}

void SourceAudio::OnDestroy() {
    // Tests the member instead of calling Provider(), which would create a provider only to
    // dispose of it.
    if (_currentProvider) {
        _currentProvider->Dispose();
    }
}

void SourceAudio::Play(const std::string& key) {
    // Stops the provider directly, which also cancels a clip still being fetched. This class's own
    // Stop() would empty CurrentKey, and with it the key argument when a caller replays by passing
    // CurrentKey itself.
    Provider().Stop();
    CurrentKey = key;
    Provider().Play(key);
}

void SourceAudio::PlayOneShot(const std::string& key) {
    Provider().PlayOneShot(key);
}

void SourceAudio::Stop() {
    CurrentKey.clear();
    Provider().Stop();
}

float SourceAudio::Volume() const { return Provider().Volume(); }
bool SourceAudio::Mute() const { return Provider().Mute(); }
bool SourceAudio::Loop() const { return Provider().Loop(); }
float SourceAudio::Pitch() const { return Provider().Pitch(); }
float SourceAudio::Time() const { return Provider().Time(); }
void SourceAudio::SetTime(float seconds) { Provider().SetTime(seconds); }
bool SourceAudio::IsPlaying() const { return Provider().IsPlaying(); }

void SourceAudio::SetVolume(float volume) {
    // Recorded as well as forwarded, so that a later RefreshData does not bring back the old
    // volume; the other setters do the same.
    _settings.volume = volume;
    Provider().SetVolume(volume);
}

void SourceAudio::SetMute(bool mute) {
    _settings.mute = mute;
    Provider().SetMute(mute);
}

void SourceAudio::SetLoop(bool loop) {
    _settings.loop = loop;
    Provider().SetLoop(loop);
}

void SourceAudio::SetPitch(float pitch) {
    _settings.pitch = pitch;
    Provider().SetPitch(pitch);
}

void SourceAudio::RefreshData() {
    Provider().RefreshSettings(Settings());
}

void SourceAudio::Focus() {
    Provider().Focus();
}

void SourceAudio::UnFocus() {
    Provider().UnFocus();
}

void SourceAudio::ClipFinished() {
    // Handlers run inside the provider's Update, before it restarts a looping clip.
    OnFinished.Invoke();
}

// Fills only the record. Once a provider exists, values changed this way reach it through
// RefreshData.
void SourceAudio::Reflect(engine::Fields& fields) {
    fields.Field("_provider", _provider);
    fields.Field("_volume", _settings.volume);
    fields.Field("_loop", _settings.loop);
    fields.Field("_mute", _settings.mute);
    fields.Field("_pitch", _settings.pitch);
    fields.Field("_output", _settings.mixerGroup);
    fields.Field("_bypassEffects", _settings.bypassEffects);
    fields.Field("_bypassListenerEffects", _settings.bypassListenerEffects);
    fields.Field("_bypassReverbZones", _settings.bypassReverbZones);
    fields.Field("_stereoPan", _settings.stereoPan);
    fields.Field("_spatialBlend", _settings.spatialBlend);
    fields.Field("_reverbZoneMix", _settings.reverbZoneMix);
    fields.Field("_dopplerLevel", _settings.dopplerLevel);
    fields.Field("_spread", _settings.spread);
    fields.Field("_volumeRolloff", _settings.volumeRolloff);
    fields.Field("_minDistance", _settings.minDistance);
    fields.Field("_maxDistance", _settings.maxDistance);
}

PEAKRUN_REGISTER_COMPONENT(SourceAudio);

}  // namespace game
