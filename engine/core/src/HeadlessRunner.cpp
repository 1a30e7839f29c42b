/*
 * Drives Runtime::Step without a display, for a number of frames, a span of time or until a
 * condition holds. NextFrameTime picks each step's length: the source's value if it gives one,
 * else the next entry of the cycling list, else the fixed _frameTime.
 */
#include "engine/core/HeadlessRunner.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

namespace engine {

void HeadlessRunner::SetFrameTimes(std::vector<float> times) {
    // Written as a negated comparison so that NaN is dropped along with zero and negative times.
    std::erase_if(times, [](float t) { return !(t > 0.0f); });
    _frameTimes = std::move(times);
    _nextFrameTime = 0;
}

float HeadlessRunner::NextFrameTime() {
    if (_frameTimeSource) {
        // Asks for the frame about to run, hence the + 1.
        if (std::optional<float> recorded = _frameTimeSource(Time::FrameCount() + 1)) {
            return *recorded;
        }
    }
    if (_frameTimes.empty()) {
        return _frameTime;
    }
    const float time = _frameTimes[_nextFrameTime];
    _nextFrameTime = (_nextFrameTime + 1) % _frameTimes.size();
    return time;
}

void HeadlessRunner::RunFrames(std::uint64_t frames) {
    for (std::uint64_t i = 0; i < frames; ++i) {
        Runtime::Step(NextFrameTime());
        ++_framesRun;
    }
}

void HeadlessRunner::RunSeconds(double seconds) {
    if (seconds <= 0.0) {
        return;
    }
    if (!_frameTimes.empty()) {
        // Uneven frames: as many as it takes to cover the time.
        double covered = 0.0;
        do {
            const float time = NextFrameTime();
            Runtime::Step(time);
            ++_framesRun;
            covered += time;
        } while (covered < seconds - 1e-6);
        return;
    }
    // Round to the nearest frame so that 3 s at 1/60 s is exactly 180 frames.
    const auto frames = static_cast<std::uint64_t>(std::max(1.0, std::round(seconds / _frameTime)));
    // Any positive time runs at least one frame: 0.001 s at 1/60 s rounds to 0 and is raised to 1.
    RunFrames(frames);
}

// The condition is tested after each step, so one frame runs even if it already holds; with
// maxFrames 0 it is never called and the result is false.
bool HeadlessRunner::RunUntil(const std::function<bool()>& done, std::uint64_t maxFrames) {
    for (std::uint64_t i = 0; i < maxFrames; ++i) {
        Runtime::Step(NextFrameTime());
        ++_framesRun;
        if (done()) {
            return true;
        }
    }
    return false;
}

}  // namespace engine
