#pragma once
// The clock behind Time (engine-private). Runtime.cpp advances it once per frame and per fixed step.

#include <cstdint>

namespace engine {

struct TimeState {
    double Time = 0.0;           // game time at the start of this frame
    double DeltaTime = 0.0;
    double FixedTime = 0.0;      // game time of the last fixed step
    double FixedDeltaTime = 0.02;
    double UnscaledTime = 0.0;
    double UnscaledDeltaTime = 0.0;
    double LevelLoadTime = 0.0;  // game time when the active scene was loaded
    double TimeScale = 1.0;
    double MaximumDeltaTime = 1.0 / 3.0;
    std::uint64_t FrameCount = 0;
    bool InFixedStep = false;
};

TimeState& Clock();

}  // namespace engine
