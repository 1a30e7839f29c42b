#include "engine/core/HeadlessRunner.h"

#include <cmath>

#include "engine/core/Runtime.h"

namespace engine {

void HeadlessRunner::RunFrames(std::uint64_t frames) {
    for (std::uint64_t i = 0; i < frames; ++i) {
        Runtime::Step(_frameTime);
        ++_framesRun;
    }
}

void HeadlessRunner::RunSeconds(double seconds) {
    if (seconds <= 0.0) {
        return;
    }
    // Round to the nearest frame so that 3 s at 1/60 s is exactly 180 frames.
    const auto frames = static_cast<std::uint64_t>(std::max(1.0, std::round(seconds / _frameTime)));
    RunFrames(frames);
}

bool HeadlessRunner::RunUntil(const std::function<bool()>& done, std::uint64_t maxFrames) {
    for (std::uint64_t i = 0; i < maxFrames; ++i) {
        Runtime::Step(_frameTime);
        ++_framesRun;
        if (done()) {
            return true;
        }
    }
    return false;
}

}  // namespace engine
