#pragma once
// StreamingAudioProvider: the engine-source player that remembers where it was when the game lost
// the focus and resumes there when the focus comes back (a clip at position 0 restores nothing).
// Play(key) stops the old clip at once; Play() without a key restarts the loaded clip; Stop() also
// rewinds. Logs "Start play audio: <key>" for every start.

#include <string>

#include "Audio/Providers/EngineAudioProvider.h"

namespace game {

class StreamingAudioProvider final : public EngineAudioProvider {
public:
    explicit StreamingAudioProvider(SourceAudio& sourceAudio) : EngineAudioProvider(sourceAudio) {}

    using EngineAudioProvider::Play;
    // Restarts the loaded clip from its beginning; without one, ends the watch.
    void Play();
    void Stop() override;
    void Focus() override;
    void UnFocus() override;

    float LastTime() const { return _lastTime; }
    bool IsFocused() const { return _isFocus; }

protected:
    void BeforeFetch() override;
    void AfterStart(const std::string& key) override;
    void AfterOneShot(const std::string& key) override;

private:
    bool _isFocus = true;
    float _lastTime = 0.0f;
};

}  // namespace game
