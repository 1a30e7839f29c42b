#pragma once
// JsAudioProvider: the web page's player, which addresses sounds by their file path. Without a page
// it keeps only its bookkeeping: volume (clamped to 0..1), loop and mute; it reports no position,
// never plays, and says so for pitch ("JS Provider not support Pitch") and one-shots ("JS Provider
// not support play one shot"). Play(key) logs "Start play audio: <key>".

#include <string>

#include "Audio/Providers/AudioProvider.h"

namespace game {

class JsAudioProvider final : public AudioProvider {
public:
    explicit JsAudioProvider(SourceAudio& sourceAudio);

    float Volume() const override { return _volume; }
    void SetVolume(float volume) override;
    bool Mute() const override { return _mute; }
    void SetMute(bool mute) override { _mute = mute; }
    bool Loop() const override { return _loop; }
    void SetLoop(bool loop) override { _loop = loop; }
    float Pitch() const override;
    void SetPitch(float pitch) override;
    float Time() const override { return 0.0f; }
    void SetTime(float /*seconds*/) override {}
    bool IsPlaying() const override { return false; }
    void Play(const std::string& key) override;
    void PlayOneShot(const std::string& key) override;
    void Stop() override {}
    void Dispose() override {}

    // The source's identity towards the page: a GUID text made at construction.
    const std::string& Id() const { return _id; }
    // The path Play last handed over (for the page; "" before).
    const std::string& LastClipPath() const { return _lastClipPath; }

private:
    bool _mute = false;
    float _volume = 1.0f;
    bool _loop = false;
    std::string _id;
    SourceAudio& _sourceAudio;
    std::string _lastClipPath;
};

}  // namespace game
