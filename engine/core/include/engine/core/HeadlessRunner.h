#pragma once
// HeadlessRunner: steps the frame loop with a fixed frame time and no window, so a run is the same
// every time for a given seed and input. Tests, benchmarks and `peakrun --headless` use it.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace engine {

class HeadlessRunner {
public:
    explicit HeadlessRunner(float frameTime = 1.0f / 60.0f) : _frameTime(frameTime) {}

    float FrameTime() const { return _frameTime; }
    // Where each frame's time comes from instead of the fixed one: called with the number of the frame
    // about to run (Time::FrameCount() + 1); nullopt means the fixed (or SetFrameTimes) frame time. A replay passes the
    // recording's frame times, so it steps exactly as the recorded run did.
    using FrameTimeSource = std::function<std::optional<float>(std::uint64_t frame)>;
    void SetFrameTimeSource(FrameTimeSource source) { _frameTimeSource = std::move(source); }
    // From the next frame on, frames cycle through `times` (seconds, each above 0) instead of the
    // fixed frame time, for runs at uneven frame rates; an empty list goes back to the fixed time.
    void SetFrameTimes(std::vector<float> times);
    void RunFrames(std::uint64_t frames);
    // As many whole frames as fit in `seconds` of unscaled time (at least one for seconds > 0).
    void RunSeconds(double seconds);
    // Frames until `done()` holds (checked after each frame) or `maxFrames` ran; true when it held.
    bool RunUntil(const std::function<bool()>& done, std::uint64_t maxFrames);
    // Frames run by this runner so far.
    std::uint64_t FramesRun() const { return _framesRun; }

private:
    float NextFrameTime();

    float _frameTime;
    FrameTimeSource _frameTimeSource;
    std::vector<float> _frameTimes;
    std::size_t _nextFrameTime = 0;
    std::uint64_t _framesRun = 0;
};

}  // namespace engine
