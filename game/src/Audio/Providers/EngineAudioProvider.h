#pragma once
// EngineAudioProvider: plays catalogue sounds through the engine audio source on the component's
// object (added when there is none). Every SourceAudio uses it.
//
// Play(key) replaces what the source plays: the earlier play routine stops, the clip is fetched
// from AudioManagement and, once decoded, started. A clip that ends raises the component's
// OnFinished once; with Loop set it starts again and raises OnFinished at the end of every pass. Loop
// is the provider's own flag: the engine source never loops by itself, so each pass is seen to end.
// A clip is seen to have ended when the engine source has stopped with its position at 0 (a clip
// stopped from outside counts, on the next frame); Stop() ends the watch, so no OnFinished follows.
// PlayOneShot(key) plays a sound once over whatever plays, leaving the clip and the watch alone.
//
// Messages: "key is empty, Source Audio PlaySound: <object>" for an empty key; "Audio Management not
// found clip at key: <key>,\n Source Audio PlaySound: <object>" for a catalogue entry without a sound.

#include <memory>
#include <string>

#include "Audio/Providers/AudioProvider.h"
#include "engine/core/Routine.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace game {

class EngineAudioProvider : public AudioProvider {
public:
    explicit EngineAudioProvider(SourceAudio& sourceAudio);

    float Volume() const override;
    void SetVolume(float volume) override;
    bool Mute() const override;
    void SetMute(bool mute) override;
    bool Loop() const override { return _loop; }
    void SetLoop(bool loop) override { _loop = loop; }
    float Pitch() const override;
    void SetPitch(float pitch) override;
    float Time() const override;
    void SetTime(float seconds) override;
    bool IsPlaying() const override;
    void Play(const std::string& key) override;
    void PlayOneShot(const std::string& key) override;
    void Stop() override;
    void Update() override;
    void RefreshSettings(const SourceAudio::AudioSettings& settings) override;

    engine::AudioSource& EngineSource() const { return *_engineSource; }
    bool IsLoadingClip() const { return _loadClip; }
    bool IsWatchingEnd() const { return _beginPlaying; }

protected:
    // Hooks for the streaming variant.
    virtual void BeforeFetch() {}
    virtual void AfterStart(const std::string& /*key*/) {}
    virtual void AfterOneShot(const std::string& /*key*/) {}

    bool CheckKey(const std::string& key) const;
    void StopPlayRoutine();

    SourceAudio& _sourceAudio;
    engine::AudioSource* _engineSource;
    bool _loop = false;
    engine::Coroutine _playRoutine;
    std::shared_ptr<engine::AudioClip> _clip;
    bool _loadClip = false;
    bool _beginPlaying = false;

private:
    engine::Routine PlayRoutine(std::string key);
    engine::Routine OneShotRoutine(std::string key);
    void ReportMissingClip(const std::string& key) const;
};

}  // namespace game
