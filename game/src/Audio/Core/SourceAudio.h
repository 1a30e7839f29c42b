#pragma once
// SourceAudio: an object's sound source, playing catalogue sounds by key.
//
// Until the audio layer is built this only keeps a record of what was asked for, oldest first, so the
// course can already say when it would sound and tests can check it. The audio layer replaces the
// record with real playback through its providers; callers keep the same calls.

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"

namespace game {

class SourceAudio : public engine::Behaviour {
public:
    struct PlayRequest {
        std::string Key;  // "" for the source's own clip
        bool OneShot = false;
    };

    // Plays the catalogue sound `key` on this source, replacing what it plays.
    void Play(const std::string& key);
    // Plays the source's own clip.
    void Play();
    // Plays `key` over whatever this source is playing.
    void PlayOneShot(const std::string& key);

    const std::vector<PlayRequest>& PlayRequests() const { return _playRequests; }

private:
    std::vector<PlayRequest> _playRequests;
};

}  // namespace game
