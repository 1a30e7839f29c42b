#pragma once
// AudioBackend: where the mix goes. The audio system keeps every voice's clock itself and tells the
// backend what each voice should do; a backend only makes it heard (OpenAL Soft on a device or a
// loopback buffer) or does nothing (the virtual backend). Main thread only.

#include <cstdint>
#include <memory>

#include "engine/audio/AudioSource.h"
#include "engine/core/Vector3.h"

namespace engine {

class AudioClip;

struct VoiceParams {
    float Gain = 1.0f;         // volume × mute × mixer groups
    float Pitch = 1.0f;
    bool Loop = false;
    bool Sounding = true;      // false: held where it is (paused source or listener)
    bool Positional = false;   // placed at Position in the world, else flat with Pan
    Vector3 Position;
    float Pan = 0.0f;
    float MinDistance = 1.0f;
    float MaxDistance = 500.0f;
    AudioRolloffMode Rolloff = AudioRolloffMode::Logarithmic;

    bool operator==(const VoiceParams&) const = default;
};

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    // A new voice `id` (never 0) playing `clip` (loaded) from `offset` seconds.
    virtual void Start(std::uint64_t id, const std::shared_ptr<AudioClip>& clip, double offset,
                       const VoiceParams& params) = 0;
    virtual void Update(std::uint64_t id, const VoiceParams& params) = 0;
    virtual void Seek(std::uint64_t id, double offset) = 0;
    // Ends the voice; an unknown id does nothing.
    virtual void Stop(std::uint64_t id) = 0;
    virtual void SetListener(const Vector3& position, const Vector3& forward, const Vector3& up, float gain) = 0;
    // Loopback only: the next `frames` stereo frames of the mix, interleaved.
    virtual bool Render(float* /*interleaved*/, int /*frames*/) { return false; }
};

// Plays nothing: the clocks in the audio system are the whole playback.
class VirtualBackend final : public AudioBackend {
public:
    void Start(std::uint64_t, const std::shared_ptr<AudioClip>&, double, const VoiceParams&) override {}
    void Update(std::uint64_t, const VoiceParams&) override {}
    void Seek(std::uint64_t, double) override {}
    void Stop(std::uint64_t) override {}
    void SetListener(const Vector3&, const Vector3&, const Vector3&, float) override {}
};

// OpenAL Soft on the default device, or on a loopback device rendered on request. Null with `error`
// set when the device or its context cannot be had.
std::unique_ptr<AudioBackend> CreateOpenAlBackend(bool loopback, int loopbackFrequency, std::string& error);

}  // namespace engine
