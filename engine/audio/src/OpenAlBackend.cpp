// The OpenAL Soft backend: one AL source per voice, one AL buffer per clip (made on first use).

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <cmath>
#include <string>
#include <unordered_map>

#include "AudioBackend.h"
#include "engine/audio/AudioClip.h"

namespace engine {
namespace {

// Owns the device and context it is given. Voices are found by the id the caller chose; an id that
// never started or has been stopped is ignored by Update, Seek and Stop, so callers need not know
// whether a voice got a source.
class OpenAlBackend final : public AudioBackend {
public:
    OpenAlBackend(ALCdevice* device, ALCcontext* context, bool loopback)
        : _device(device), _context(context), _loopback(loopback) {
        alDistanceModel(AL_INVERSE_DISTANCE_CLAMPED);
        // Without this extension the inverse model set above applies to all sources, including
        // those that ask for linear rolloff.
        _perSourceDistanceModel = alIsExtensionPresent("AL_EXT_source_distance_model") == AL_TRUE;
        if (_perSourceDistanceModel) {
            alEnable(AL_SOURCE_DISTANCE_MODEL);
        }
        if (loopback) {
            // Extension functions are looked up at run time. If this one is not found, _render
            // stays null and Render returns false.
            _render = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(device, "alcRenderSamplesSOFT"));
        }
    }

    // The order matters: OpenAL refuses to delete a buffer still attached to a source, so sources
    // go first. The context must outlive both, and is made non-current before it is destroyed.
    ~OpenAlBackend() override {
        for (auto& [id, voice] : _voices) {
            alSourceStop(voice.Source);
            alDeleteSources(1, &voice.Source);
        }
        for (auto& [clip, buffer] : _buffers) {
            alDeleteBuffers(1, &buffer.Buffer);
        }
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(_context);
        alcCloseDevice(_device);
    }

    void Start(std::uint64_t id, const std::shared_ptr<AudioClip>& clip, double offset,
               const VoiceParams& params) override {
        const ALuint buffer = BufferOf(clip);
        if (buffer == 0) {
            return;
        }
        ALuint source = 0;
        // OpenAL keeps an error until it is read, so this clears any older one that would be
        // mistaken for a failure of the next call.
        alGetError();
        alGenSources(1, &source);
        if (alGetError() != AL_NO_ERROR) {
            return;  // out of sources: this voice stays silent
        }
        alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
        Voice& voice = _voices[id];
        voice.Source = source;
        // Nothing has been sent for a new source, so every setting goes out regardless of Last.
        Apply(voice, params, true);
        // Set before playback begins, so the sound starts at the offset rather than jumping there.
        alSourcef(source, AL_SEC_OFFSET, static_cast<ALfloat>(offset));
        if (params.Sounding) {
            alSourcePlay(source);
        } else {
            alSourcePause(source);
        }
    }

    void Update(std::uint64_t id, const VoiceParams& params) override {
        if (auto found = _voices.find(id); found != _voices.end()) {
            Apply(found->second, params, false);
        }
    }

    void Seek(std::uint64_t id, double offset) override {
        if (auto found = _voices.find(id); found != _voices.end()) {
            alSourcef(found->second.Source, AL_SEC_OFFSET, static_cast<ALfloat>(offset));
        }
    }

    void Stop(std::uint64_t id) override {
        if (auto found = _voices.find(id); found != _voices.end()) {
            alSourceStop(found->second.Source);
            alDeleteSources(1, &found->second.Source);
            _voices.erase(found);
        }
    }

    void SetListener(const Vector3& position, const Vector3& forward, const Vector3& up, float gain) override {
        if (position == _listenerPosition && forward == _listenerForward && up == _listenerUp && gain == _listenerGain) {
            return;
        }
        _listenerPosition = position;
        _listenerForward = forward;
        _listenerUp = up;
        _listenerGain = gain;
        // Our world is left-handed (+Z forward), OpenAL's right-handed: mirror Z.
        alListener3f(AL_POSITION, position.x, position.y, -position.z);
        // The first three values are the forward direction and the last three the up direction,
        // both with Z mirrored like the position.
        const ALfloat orientation[6] = {forward.x, forward.y, -forward.z, up.x, up.y, -up.z};
        alListenerfv(AL_ORIENTATION, orientation);
        alListenerf(AL_GAIN, gain);
    }

    // Mixes the next stretch of sound straight into the caller's memory, which must hold frames *
    // 2 floats, because the loopback context is created as stereo float.
    bool Render(float* interleaved, int frames) override {
        if (!_loopback || _render == nullptr) {
            return false;
        }
        _render(_device, interleaved, frames);
        return true;
    }

private:
    struct Voice {
        ALuint Source = 0;
        VoiceParams Last;
        bool Playing = false;
    };
    // The weak pointer does not keep the clip alive; it only lets BufferOf tell whether the cached
    // buffer belongs to the clip now at that address.
    struct Buffer {
        std::weak_ptr<AudioClip> Clip;
        ALuint Buffer = 0;
    };

    // Returns the clip's cached buffer or uploads its samples on first use. It returns 0 when
    // there are no samples or OpenAL reports an error; the slot then holds 0, so a later Start
    // tries again.
    ALuint BufferOf(const std::shared_ptr<AudioClip>& clip) {
        Buffer& slot = _buffers[clip.get()];
        if (slot.Buffer != 0 && slot.Clip.lock() == clip) {
            return slot.Buffer;
        }
        if (slot.Buffer != 0) {
            alDeleteBuffers(1, &slot.Buffer);  // a dead clip's buffer at a reused address
            slot.Buffer = 0;
        }
        const auto& samples = clip->Samples();
        if (samples.empty()) {
            return 0;
        }
        alGetError();
        alGenBuffers(1, &slot.Buffer);
        // The size is in bytes: one second of stereo at 44100 Hz is 88200 samples, or 176400
        // bytes.
        alBufferData(slot.Buffer, clip->Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                     static_cast<ALsizei>(samples.size() * sizeof(std::int16_t)), clip->Frequency());
        if (alGetError() != AL_NO_ERROR) {
            alDeleteBuffers(1, &slot.Buffer);
            slot.Buffer = 0;
            return 0;
        }
        slot.Clip = clip;
        return slot.Buffer;
    }

    // Sends only what changed since the last call: most voices change nothing in most frames.
    void Apply(Voice& voice, const VoiceParams& params, bool all) {
        const ALuint s = voice.Source;
        const VoiceParams& last = voice.Last;
        if (all || params.Gain != last.Gain) {
            alSourcef(s, AL_GAIN, params.Gain);
        }
        if (all || params.Pitch != last.Pitch) {
            alSourcef(s, AL_PITCH, params.Pitch);
        }
        if (all || params.Loop != last.Loop) {
            alSourcei(s, AL_LOOPING, params.Loop ? AL_TRUE : AL_FALSE);
        }
        // A position change counts only for positional voices, so a flat voice on a moving object
        // sends nothing.
        if (all || params.Positional != last.Positional || params.Pan != last.Pan ||
            (params.Positional && params.Position != last.Position)) {
            if (params.Positional) {
                alSourcei(s, AL_SOURCE_RELATIVE, AL_FALSE);
                alSource3f(s, AL_POSITION, params.Position.x, params.Position.y, -params.Position.z);
            } else {
                // Flat: beside the listener's head, panned left or right.
                alSourcei(s, AL_SOURCE_RELATIVE, AL_TRUE);
                const float pan = params.Pan;
                // Places the voice on a unit circle ahead of the listener: pan 0 gives (0, 0, -1),
                // 0.6 gives (0.6, 0, -0.8) and 1 gives (1, 0, 0). The inner max keeps a pan beyond
                // 1 from taking the root of a negative number.
                alSource3f(s, AL_POSITION, pan, 0.0f, -std::sqrt(std::max(0.0f, 1.0f - pan * pan)));
            }
        }
        if (all || params.MinDistance != last.MinDistance || params.MaxDistance != last.MaxDistance ||
            params.Rolloff != last.Rolloff) {
            // The inverse model divides by a sum that includes the reference distance, so it is
            // kept above zero. The maximum is never sent below the minimum: Min 5 and Max 2 send 5
            // for both.
            alSourcef(s, AL_REFERENCE_DISTANCE, std::max(0.01f, params.MinDistance));
            alSourcef(s, AL_MAX_DISTANCE, std::max(params.MinDistance, params.MaxDistance));
            if (_perSourceDistanceModel) {
                alSourcei(s, AL_DISTANCE_MODEL,
                          params.Rolloff == AudioRolloffMode::Linear ? AL_LINEAR_DISTANCE_CLAMPED
                                                                     : AL_INVERSE_DISTANCE_CLAMPED);
            }
        }
        if (!all && params.Sounding != last.Sounding) {
            ALint state = AL_STOPPED;
            // A voice that has played to its end reports AL_STOPPED, which matches no branch
            // below, so lifting a pause does not replay it.
            alGetSourcei(s, AL_SOURCE_STATE, &state);
            if (params.Sounding && state == AL_PAUSED) {
                alSourcePlay(s);
            } else if (!params.Sounding && state == AL_PLAYING) {
                alSourcePause(s);
            } else if (!params.Sounding && state == AL_INITIAL) {
                alSourcePause(s);
            }
        }
        // Stored whole, even a flat voice's unsent position. That loses nothing, since a switch to
        // positional sends the position again.
        voice.Last = params;
    }

    ALCdevice* _device;
    ALCcontext* _context;
    bool _loopback;
    bool _perSourceDistanceModel = false;
    LPALCRENDERSAMPLESSOFT _render = nullptr;
    std::unordered_map<std::uint64_t, Voice> _voices;
    std::unordered_map<const AudioClip*, Buffer> _buffers;
    Vector3 _listenerPosition{1e30f, 0.0f, 0.0f};
    Vector3 _listenerForward;
    Vector3 _listenerUp;
    // The listener volume is clamped to 0..1, so -1 cannot match it and the first SetListener call
    // always gets through.
    float _listenerGain = -1.0f;
};

}  // namespace

// Returns null with `error` set on each failure, after releasing whatever was already opened. On
// success the context is current, as the backend's constructor needs, and the backend takes over
// both handles.
std::unique_ptr<AudioBackend> CreateOpenAlBackend(bool loopback, int loopbackFrequency, std::string& error) {
    ALCdevice* device = nullptr;
    std::vector<ALCint> attributes;
    if (loopback) {
        if (alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback") != ALC_TRUE) {
            error = "OpenAL has no loopback device";
            return nullptr;
        }
        auto open = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
        device = open != nullptr ? open(nullptr) : nullptr;
        // Pairs of key and value ended by a 0. A loopback device has no hardware format to follow,
        // so channels, sample type and frequency are all stated.
        attributes = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
                      ALC_FREQUENCY, loopbackFrequency, 0};
    } else {
        device = alcOpenDevice(nullptr);
    }
    if (device == nullptr) {
        error = loopback ? "the loopback device did not open" : "no default output device";
        return nullptr;
    }
    ALCcontext* context = alcCreateContext(device, attributes.empty() ? nullptr : attributes.data());
    if (context == nullptr || alcMakeContextCurrent(context) != ALC_TRUE) {
        if (context != nullptr) {
            alcDestroyContext(context);
        }
        alcCloseDevice(device);
        error = "the audio device gave no context";
        return nullptr;
    }
    return std::make_unique<OpenAlBackend>(device, context, loopback);
}

}  // namespace engine
