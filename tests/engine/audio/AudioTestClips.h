#pragma once
// Clips made in memory for the audio tests: a sine tone of a given length.

#include <cmath>
#include <cstdint>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace peakrun::testing {

inline std::shared_ptr<engine::AudioClip> ToneClip(float seconds, int frequency = 44100, float hz = 440.0f,
                                                   std::string name = "Tone") {
    const auto frames = static_cast<std::size_t>(seconds * static_cast<float>(frequency));
    std::vector<std::int16_t> samples(frames);
    for (std::size_t i = 0; i < frames; ++i) {
        samples[i] = static_cast<std::int16_t>(
            16000.0 * std::sin(2.0 * std::numbers::pi * hz * static_cast<double>(i) / frequency));
    }
    return engine::AudioClip::Create(std::move(name), 1, frequency, std::move(samples));
}

}  // namespace peakrun::testing
