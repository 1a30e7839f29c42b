/*
 * Synthesizes notes and drum hits in memory and saves the mix as Ogg Vorbis. The voices are
 * computed sample by sample and summed through Add into one interleaved float buffer, so they may
 * overlap freely. Echo, FoldLoop and Normalize then work on the whole mix. Echo belongs before
 * FoldLoop, so that its repeats wrap round too, and Normalize after both, since each can raise the
 * peak. WriteOgg encodes whatever the buffer holds at that point.
 */
#include "Synth.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace synth {
namespace {

constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;

// Phase counts cycles, not radians, and just its fraction is used, so callers can let it grow. The
// triangle starts at its peak: 1 at p = 0, -1 at p = 0.5.
float Oscillator(Wave wave, float phase) {
    const float p = phase - std::floor(phase);
    switch (wave) {
        case Wave::Sine:
            return std::sin(kTwoPi * p);
        case Wave::Triangle:
            return 4.0f * std::abs(p - 0.5f) - 1.0f;
        case Wave::SoftSaw: {
            // The first five harmonics: a saw's colour without its fizz.
            float value = 0.0f;
            for (int h = 1; h <= 5; ++h) {
                value += std::sin(kTwoPi * p * static_cast<float>(h)) / static_cast<float>(h);
            }
            return value * 0.6f;
        }
        case Wave::Square: {
            float value = 0.0f;
            // Odd harmonics at 1/h strength build towards a square; four of them keep the edges
            // soft.
            for (int h = 1; h <= 7; h += 2) {
                value += std::sin(kTwoPi * p * static_cast<float>(h)) / static_cast<float>(h);
            }
            return value * 0.8f;
        }
    }
    return 0.0f;
}

}  // namespace

// Here t runs from the note's start and duration is the moment it is let go. The 1e-4 floors keep
// a stage of zero length from dividing by zero.
float Envelope::At(float t, float duration) const {
    if (t < 0.0f) {
        return 0.0f;
    }
    float level;
    if (t < Attack) {
        level = t / std::max(Attack, 1e-4f);
    } else if (t < Attack + Decay) {
        level = 1.0f - (1.0f - Sustain) * ((t - Attack) / std::max(Decay, 1e-4f));
    } else {
        level = Sustain;
    }
    // The inner call passes a longer duration, so it returns the attack, decay or sustain level
    // and does not recurse again. With Attack 0.1, a note of 0.05 s lets go at 0.5, and halfway
    // through its release it is at 0.5 * 0.25 = 0.125.
    if (t > duration) {
        const float r = (t - duration) / std::max(Release, 1e-4f);
        if (r >= 1.0f) {
            return 0.0f;
        }
        // Release from wherever the note was when it let go.
        const float held = At(duration, duration + 1.0f);
        return held * (1.0f - r) * (1.0f - r);
    }
    return level;
}

// Equal temperament around note 69 at 440 Hz: twelve notes up doubles it, so 81 gives 880.
float Midi(int note) {
    return 440.0f * std::pow(2.0f, static_cast<float>(note - 69) / 12.0f);
}

Buffer::Buffer(float seconds, int channels)
    : _channels(channels), _samples(static_cast<std::size_t>(std::ceil(seconds * SampleRate)) * channels, 0.0f) {}

// Each call advances the buffer's one generator state, so changing the order or number of noise
// hits changes the samples of later ones.
float Buffer::NextNoise() {
    _noiseState = _noiseState * 1664525u + 1013904223u;
    return static_cast<float>(_noiseState >> 8) / static_cast<float>(1u << 23) - 1.0f;
}

// Frames outside the buffer are dropped, so a voice may start before it or ring past its end. Sums
// are not clipped here.
void Buffer::Add(std::int64_t frame, float value, float pan) {
    if (frame < 0 || frame >= Frames()) {
        return;
    }
    if (_channels == 1) {
        _samples[static_cast<std::size_t>(frame)] += value;
        return;
    }
    // Constant-power panning, scaled so the centre leaves both sides at 1: pan 0 gives 45 degrees,
    // and cos 45 * sqrt 2 = 1. Hard left gives sqrt 2 and 0.
    const float angle = (std::clamp(pan, -1.0f, 1.0f) + 1.0f) * 0.25f * std::numbers::pi_v<float>;
    _samples[static_cast<std::size_t>(frame * 2)] += value * std::cos(angle) * std::numbers::sqrt2_v<float>;
    _samples[static_cast<std::size_t>(frame * 2 + 1)] += value * std::sin(angle) * std::numbers::sqrt2_v<float>;
}

void Buffer::Note(const Instrument& instrument, float frequency, float start, float duration, float gain, float pan) {
    Glide(instrument, frequency, frequency, start, duration, gain, pan);
}

void Buffer::Glide(const Instrument& instrument, float from, float to, float start, float duration, float gain,
                   float pan) {
    const float total = duration + instrument.Env.Release;
    const std::int64_t first = static_cast<std::int64_t>(start * SampleRate);
    const std::int64_t count = static_cast<std::int64_t>(total * SampleRate);
    float phase = 0.0f;
    float phase2 = 0.0f;
    float filtered = 0.0f;
    // Squaring gives finer control at the dark end: Brightness 0.5 sets the low-pass at 3200 Hz, 1
    // at 12200 Hz.
    const float cutoff = 200.0f + instrument.Brightness * instrument.Brightness * 12000.0f;
    const float alpha = 1.0f - std::exp(-kTwoPi * cutoff / SampleRate);
    const float detune = std::pow(2.0f, instrument.Detune / 1200.0f);
    for (std::int64_t i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / SampleRate;
        const float env = instrument.Env.At(t, duration);
        // The envelope is also zero at the very start of an attack, so silence ends the loop only
        // after the note has been let go.
        if (env <= 0.0f && t > duration) {
            break;
        }
        // The glide moves by equal ratios, so 220 to 880 passes 440 halfway, and it holds the
        // target pitch through the release.
        const float along = std::min(1.0f, t / std::max(duration, 1e-3f));
        float frequency = from == to ? from : from * std::pow(to / from, along);
        if (instrument.Vibrato > 0.0f) {
            // Vibrato depth is in semitones and fades in over the first third of a second.
            frequency *= std::pow(2.0f, instrument.Vibrato * std::sin(kTwoPi * 5.5f * t) * std::min(1.0f, t * 3.0f) / 12.0f);
        }
        if (instrument.PitchDrop > 0.0f) {
            frequency *= std::pow(2.0f, instrument.PitchDrop * std::exp(-t / 0.02f) / 12.0f);
        }
        // Summing frequency step by step keeps the wave continuous while the pitch moves;
        // computing frequency * t afresh would make it jump.
        phase += frequency / SampleRate;
        float value = Oscillator(instrument.Shape, phase);
        if (instrument.Detune != 0.0f) {
            phase2 += frequency * detune / SampleRate;
            value = 0.5f * (value + Oscillator(instrument.Shape, phase2));
        }
        filtered += alpha * (value - filtered);
        Add(first + i, filtered * env * gain, pan);
    }
}

void Buffer::Kick(float start, float gain) {
    const std::int64_t first = static_cast<std::int64_t>(start * SampleRate);
    float phase = 0.0f;
    for (std::int64_t i = 0; i < SampleRate / 3; ++i) {
        const float t = static_cast<float>(i) / SampleRate;
        // The pitch falls from 158 Hz towards 48 Hz; the 2 ms ramp in the envelope below avoids a
        // click at the start.
        const float frequency = 48.0f + 110.0f * std::exp(-t / 0.03f);
        phase += frequency / SampleRate;
        const float env = std::exp(-t / 0.12f) * std::min(1.0f, t / 0.002f);
        Add(first + i, std::sin(kTwoPi * phase) * env * gain, 0.0f);
    }
}

void Buffer::Snare(float start, float gain) {
    Noise(start, 0.02f, gain * 0.7f, 0.7f, Envelope{0.001f, 0.12f, 0.0f, 0.05f});
    // The drop starts the body 5 semitones high, near 247 Hz, and fades with a 20 ms time
    // constant.
    const Instrument body{.Shape = Wave::Triangle, .Env = {0.001f, 0.08f, 0.0f, 0.03f}, .PitchDrop = 5.0f};
    Glide(body, 185.0f, 170.0f, start, 0.02f, gain * 0.5f);
}

void Buffer::HiHat(float start, float gain, bool open) {
    Noise(start, 0.01f, gain, 1.0f, Envelope{0.001f, open ? 0.18f : 0.04f, 0.0f, 0.02f});
}

void Buffer::Noise(float start, float duration, float gain, float tone, const Envelope& env) {
    const std::int64_t first = static_cast<std::int64_t>(start * SampleRate);
    const std::int64_t count = static_cast<std::int64_t>((duration + env.Decay + env.Release) * SampleRate);
    float low = 0.0f;
    // Raising tone lowers the cutoff: 0.7 gives 2100 Hz, and 1 gives 300 Hz, so the bright branch
    // then keeps nearly the whole spectrum.
    const float alpha = 1.0f - std::exp(-kTwoPi * (300.0f + 6000.0f * (1.0f - tone)) / SampleRate);
    for (std::int64_t i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / SampleRate;
        const float n = NextNoise();
        low += alpha * (n - low);
        // Bright noise is what the low-pass leaves out; dark noise is the low-pass itself.
        const float value = tone > 0.5f ? n - low : low;
        Add(first + i, value * env.At(t, duration) * gain, 0.0f);
    }
}

void Buffer::Echo(float delaySeconds, float feedback, float mix) {
    if (_channels != 2) {
        return;
    }
    const std::int64_t left = static_cast<std::int64_t>(delaySeconds * SampleRate);
    const std::int64_t right = static_cast<std::int64_t>(delaySeconds * 1.13f * SampleRate);
    // Repeats collect apart from the dry mix, and reading wet back in feeds them on. With feedback
    // 0.5, successive repeats come at 0.5, 0.25 and so on; it must stay below 1 to die away.
    // Frames run forwards because each reads earlier wet ones.
    std::vector<float> wet(_samples.size(), 0.0f);
    for (std::int64_t f = 0; f < Frames(); ++f) {
        for (int c = 0; c < 2; ++c) {
            const std::int64_t d = c == 0 ? left : right;
            const std::size_t here = static_cast<std::size_t>(f * 2 + c);
            if (f >= d) {
                // Cross-fed: each side's repeat comes from the other side, which widens the picture.
                const std::size_t there = static_cast<std::size_t>((f - d) * 2 + (1 - c));
                wet[here] = (_samples[there] + wet[there]) * feedback;
            }
        }
    }
    for (std::size_t i = 0; i < _samples.size(); ++i) {
        _samples[i] += wet[i] * mix;
    }
}

void Buffer::Normalize(float peak) {
    float loudest = 0.0f;
    for (float s : _samples) {
        loudest = std::max(loudest, std::abs(s));
    }
    // A silent buffer has no peak to scale by and stays as it is.
    if (loudest <= 0.0f) {
        return;
    }
    const float scale = peak / loudest;
    for (float& s : _samples) {
        s *= scale;
    }
}

// Adds what rings past the loop's end onto its beginning, so the tail carries over when the loop
// repeats. Tails longer than the loop wrap again: with 100 loop frames, frame 230 lands on 30. A
// shorter buffer is padded with silence.
void Buffer::FoldLoop(float loopSeconds) {
    const std::int64_t loopFrames = static_cast<std::int64_t>(loopSeconds * SampleRate);
    for (std::int64_t f = loopFrames; f < Frames(); ++f) {
        for (int c = 0; c < _channels; ++c) {
            _samples[static_cast<std::size_t>((f - loopFrames) % loopFrames * _channels + c)] +=
                _samples[static_cast<std::size_t>(f * _channels + c)];
        }
    }
    _samples.resize(static_cast<std::size_t>(loopFrames * _channels));
}

// Returns an empty string on success, otherwise the reason for the failure.
std::string Buffer::WriteOgg(const std::string& path) const {
    SF_INFO info{};
    info.samplerate = SampleRate;
    info.channels = _channels;
    info.format = SF_FORMAT_OGG | SF_FORMAT_VORBIS;
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    if (file == nullptr) {
        return sf_strerror(nullptr);
    }
    double quality = 0.5;
    // The quality has to be set before the first samples are written.
    sf_command(file, SFC_SET_VBR_ENCODING_QUALITY, &quality, sizeof quality);
    // Small writes: the Vorbis encoder works on the stack per call and overflows it on long ones.
    constexpr sf_count_t kChunk = 4096;
    std::string reason;
    for (sf_count_t at = 0; at < Frames() && reason.empty(); at += kChunk) {
        const sf_count_t frames = std::min<sf_count_t>(kChunk, Frames() - at);
        if (sf_writef_float(file, _samples.data() + at * _channels, frames) != frames) {
            reason = sf_strerror(file);
        }
    }
    // Closing finishes the file, so it can fail as well; an earlier write error is kept as the
    // reason.
    if (sf_close(file) != 0 && reason.empty()) {
        reason = "the file could not be closed";
    }
    return reason;
}

}  // namespace synth
