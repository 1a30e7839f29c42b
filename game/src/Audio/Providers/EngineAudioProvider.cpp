#include "Audio/Providers/EngineAudioProvider.h"

#include "Audio/Core/AudioManagement.h"
#include "Audio/Utils/AudioSourceAudioExtension.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"

namespace game {

// The engine source lives on the component's own object, so it lives as long as this provider.
EngineAudioProvider::EngineAudioProvider(SourceAudio& sourceAudio)
    : _sourceAudio(sourceAudio), _engineSource(sourceAudio.GetGameObject().GetComponent<engine::AudioSource>()) {
    if (_engineSource == nullptr) {
        _engineSource = sourceAudio.GetGameObject().AddComponent<engine::AudioSource>();
    }
}

float EngineAudioProvider::Volume() const { return _engineSource->Volume(); }
void EngineAudioProvider::SetVolume(float volume) { _engineSource->SetVolume(volume); }
bool EngineAudioProvider::Mute() const { return _engineSource->Mute(); }
void EngineAudioProvider::SetMute(bool mute) { _engineSource->SetMute(mute); }
float EngineAudioProvider::Pitch() const { return _engineSource->Pitch(); }
void EngineAudioProvider::SetPitch(float pitch) { _engineSource->SetPitch(pitch); }
float EngineAudioProvider::Time() const { return _engineSource->Time(); }
void EngineAudioProvider::SetTime(float seconds) { _engineSource->SetTime(seconds); }
bool EngineAudioProvider::IsPlaying() const { return _engineSource->IsPlaying(); }

void EngineAudioProvider::RefreshSettings(const SourceAudio::AudioSettings& settings) {
    AudioProvider::RefreshSettings(settings);
    AudioSourceAudioExtension::SetData(*_engineSource, settings);
}

bool EngineAudioProvider::CheckKey(const std::string& key) const {
    if (key.empty()) {
        AudioManagement::LogError("key is empty, Source Audio PlaySound: " + _sourceAudio.GetGameObject().Name());
        return false;
    }
    if (AudioManagement::Instance() == nullptr) {
        AudioManagement::LogError("Audio Management: database has not been created");
        return false;
    }
    return true;
}

void EngineAudioProvider::StopPlayRoutine() {
    if (_playRoutine.IsValid()) {
        _sourceAudio.StopCoroutine(_playRoutine);
        _playRoutine = {};
    }
}

void EngineAudioProvider::Play(const std::string& key) {
    if (!CheckKey(key)) {
        return;
    }
    StopPlayRoutine();
    _playRoutine = _sourceAudio.StartCoroutine(PlayRoutine(key));
}

void EngineAudioProvider::PlayOneShot(const std::string& key) {
    if (!CheckKey(key)) {
        return;
    }
    _playRoutine = _sourceAudio.StartCoroutine(OneShotRoutine(key));
}

void EngineAudioProvider::ReportMissingClip(const std::string& key) const {
    AudioManagement::LogError("Audio Management not found clip at key: " + key + ",\n Source Audio PlaySound: " +
                              _sourceAudio.GetGameObject().Name());
}

engine::Routine EngineAudioProvider::PlayRoutine(std::string key) {
    _clip.reset();
    _loadClip = true;
    _beginPlaying = false;
    BeforeFetch();
    bool delivered = false;
    AudioManagement::ClipResult deliver = [this, &delivered](std::shared_ptr<engine::AudioClip> clip) {
        _clip = std::move(clip);
        delivered = true;
    };
    co_await AudioManagement::Instance()->GetClip(key, deliver);
    if (!delivered) {
        co_return;  // the catalogue has no such key (logged there)
    }
    if (!_clip) {
        ReportMissingClip(key);
        co_return;
    }
    // A clip still decoding on the audio thread is waited for here, so it is never seen as ended
    // before it began; one that fails stays silent (the clip names its file).
    const std::shared_ptr<engine::AudioClip> clip = _clip;
    auto decoded = [clip] { return clip->IsDone(); };
    if (!clip->IsDone()) {
        co_await engine::Until(decoded);
    }
    if (!clip->IsLoaded()) {
        co_return;
    }
    _engineSource->SetClip(_clip);
    _engineSource->Play();
    _loadClip = false;
    _beginPlaying = true;
    AfterStart(key);
}

engine::Routine EngineAudioProvider::OneShotRoutine(std::string key) {
    std::shared_ptr<engine::AudioClip> clip;
    bool delivered = false;
    AudioManagement::ClipResult deliver = [&clip, &delivered](std::shared_ptr<engine::AudioClip> found) {
        clip = std::move(found);
        delivered = true;
    };
    co_await AudioManagement::Instance()->GetClip(key, deliver);
    if (!delivered) {
        co_return;
    }
    if (!clip) {
        ReportMissingClip(key);
        co_return;
    }
    auto decoded = [clip] { return clip->IsDone(); };
    if (!clip->IsDone()) {
        co_await engine::Until(decoded);
    }
    if (!clip->IsLoaded()) {
        co_return;
    }
    _engineSource->PlayOneShot(clip);
    AfterOneShot(key);
}

void EngineAudioProvider::Stop() {
    // A clip still being fetched must not start after the stop.
    if (_loadClip) {
        StopPlayRoutine();
    }
    _engineSource->Stop();
    _beginPlaying = false;
}

void EngineAudioProvider::Update() {
    // Ended: the watch is on, the source has stopped and is back at 0. A source that has just been
    // started also reads 0 but is playing, so it is not taken for ended.
    if (!_clip || _loadClip || !_beginPlaying || _engineSource->Time() > 0.0f || _engineSource->IsPlaying()) {
        return;
    }
    _beginPlaying = false;
    _sourceAudio.ClipFinished();
    if (_loop) {
        AudioManagement::Log("Audio Loop: " + _sourceAudio.CurrentKey);
        _engineSource->SetTime(0.0f);
        _engineSource->Play();
        _beginPlaying = true;
    }
}

}  // namespace game
