#pragma once
// Synth: the small instrument set the game's sounds and music are rendered with. Everything is
// computed, nothing sampled: oscillators, envelopes, a filter, noise drums and a stereo echo, mixed
// into float buffers at one sample rate. Deterministic: the same call gives the same samples.

#include <cstdint>
#include <string>
#include <vector>

namespace synth {

constexpr int SampleRate = 44100;

// A note's loudness over time: attack, decay to sustain, release after `duration`.
struct Envelope {
    float Attack = 0.005f;
    float Decay = 0.1f;
    float Sustain = 0.7f;
    float Release = 0.2f;
    // Level at `t` seconds after the note starts, for a note held `duration` seconds.
    float At(float t, float duration) const;
};

enum class Wave { Sine, Triangle, SoftSaw, Square };

struct Instrument {
    Wave Shape = Wave::Sine;
    Envelope Env;
    float Detune = 0.0f;      // cents of a second, detuned voice (0: none)
    float Vibrato = 0.0f;     // depth in semitones
    float Brightness = 1.0f;  // 0..1: a one-pole low-pass opened this far
    float PitchDrop = 0.0f;   // semitones the pitch falls over the first 60 ms (plucks, drums)
};

// A mono or stereo float buffer.
class Buffer {
public:
    Buffer(float seconds, int channels);
    int Channels() const { return _channels; }
    std::int64_t Frames() const { return static_cast<std::int64_t>(_samples.size()) / _channels; }
    float Seconds() const { return static_cast<float>(Frames()) / SampleRate; }
    std::vector<float>& Samples() { return _samples; }

    // Adds a note of `frequency` Hz from `start` for `duration` seconds; `pan` -1..1 on stereo.
    void Note(const Instrument& instrument, float frequency, float start, float duration, float gain, float pan = 0.0f);
    // A pitch glide from `from` to `to` Hz over the note.
    void Glide(const Instrument& instrument, float from, float to, float start, float duration, float gain,
               float pan = 0.0f);
    void Kick(float start, float gain);
    void Snare(float start, float gain);
    void HiHat(float start, float gain, bool open = false);
    // Band-limited noise burst; `tone` 0 (dark) .. 1 (bright).
    void Noise(float start, float duration, float gain, float tone, const Envelope& env);
    // A stereo echo (the left and right repeats a little apart), for space.
    void Echo(float delaySeconds, float feedback, float mix);
    // Scales to `peak` at the loudest sample.
    void Normalize(float peak);
    // Writes the part past `loopSeconds` over the start (tails of the last bar ring into the first)
    // and cuts the buffer there, so that it loops without a click.
    void FoldLoop(float loopSeconds);

    // Writes an Ogg Vorbis file; "" on success, else the reason.
    std::string WriteOgg(const std::string& path) const;

private:
    void Add(std::int64_t frame, float value, float pan);
    int _channels;
    std::vector<float> _samples;
    std::uint32_t _noiseState = 0x1234567u;
    float NextNoise();
};

// Frequency of a MIDI note number (69 = A4 = 440 Hz).
float Midi(int note);

}  // namespace synth
