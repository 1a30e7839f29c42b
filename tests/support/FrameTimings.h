#pragma once
// FrameTimings: the frame rates that movement, platform and trigger tests run at, as a table. Faults
// of the fixed physics step (50 Hz) hide at one frame time: a frame with no step, a frame with two,
// a frame shorter than a skin width of travel. Each timing is a cycle of frame times; the uneven one
// mixes slow, fast and odd frames so that steps fall at every phase of a frame.

#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

namespace peakrun::testing {

struct FrameTiming {
    const char* Name;
    std::vector<float> Times;  // cycled, one per frame

    float At(std::size_t frame) const { return Times[frame % Times.size()]; }
    // Frames whose times add up to at least `seconds`.
    std::size_t FramesFor(float seconds) const {
        std::size_t frames = 0;
        for (double total = 0.0; total < seconds - 1e-6; ++frames) {
            total += At(frames);
        }
        return frames;
    }
    float Longest() const {
        float longest = 0.0f;
        for (float t : Times) {
            longest = t > longest ? t : longest;
        }
        return longest;
    }
};

inline void PrintTo(const FrameTiming& timing, std::ostream* out) {
    *out << timing.Name;
}

inline std::vector<FrameTiming> FrameTimings() {
    return {
        {"Fps30", {1.0f / 30.0f}},
        {"Fps50", {1.0f / 50.0f}},
        {"Fps60", {1.0f / 60.0f}},
        {"Fps120", {1.0f / 120.0f}},
        {"Fps144", {1.0f / 144.0f}},
        {"Uneven", {1.0f / 30.0f, 1.0f / 144.0f, 1.0f / 60.0f, 0.027f, 1.0f / 120.0f, 1.0f / 45.0f, 0.011f}},
    };
}

inline std::string FrameTimingName(const ::testing::TestParamInfo<FrameTiming>& param) {
    return param.param.Name;
}

}  // namespace peakrun::testing
