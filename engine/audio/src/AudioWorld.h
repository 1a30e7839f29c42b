#pragma once
// AudioWorld: the audio system's state shared between its files: the live sources, the backend, the
// listener and the record of what played.

#include <cstdint>
#include <memory>
#include <vector>

#include "AudioBackend.h"
#include "engine/audio/AudioSystem.h"

namespace engine {

class AudioSource;

struct AudioWorld {
    std::vector<AudioSource*> Sources;
    std::unique_ptr<AudioBackend> Backend = std::make_unique<VirtualBackend>();
    AudioOutput Requested = AudioOutput::Virtual;
    AudioOutput Active = AudioOutput::Virtual;
    bool Installed = false;
    bool FallbackLogged = false;
    bool ListenerPaused = false;
    float ListenerVolume = 1.0f;
    std::uint64_t NextVoiceId = 0;
    std::vector<PlayedSound> Played;

    static AudioWorld& Get();
    void StopVoice(std::uint64_t& id);
    void SeekVoice(std::uint64_t id, double offset);
    void Record(const AudioSource& source, const AudioClip& clip, bool oneShot);
};

}  // namespace engine
