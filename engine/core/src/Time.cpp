/*
 * Answers time queries from one shared TimeState, which Clock() builds on its first call. During a
 * fixed step GetTime() and DeltaTime() switch to the fixed clock, so the same game code works in
 * both kinds of update. State is held in double and narrowed to float only on return.
 */
#include "engine/core/Time.h"

#include <algorithm>

#include "TimeState.h"

namespace engine {

TimeState& Clock() {
    static TimeState state;
    return state;
}

float Time::GetTime() { return static_cast<float>(Clock().InFixedStep ? Clock().FixedTime : Clock().Time); }
float Time::DeltaTime() {
    return static_cast<float>(Clock().InFixedStep ? Clock().FixedDeltaTime : Clock().DeltaTime);
}
float Time::FixedDeltaTime() { return static_cast<float>(Clock().FixedDeltaTime); }
// Anything below 0.0001 s, zero and negative values included, becomes 0.0001, so the step stays
// positive.
void Time::SetFixedDeltaTime(float seconds) { Clock().FixedDeltaTime = std::max(0.0001f, seconds); }
float Time::FixedTime() { return static_cast<float>(Clock().FixedTime); }
float Time::UnscaledTime() { return static_cast<float>(Clock().UnscaledTime); }
float Time::UnscaledDeltaTime() { return static_cast<float>(Clock().UnscaledDeltaTime); }
float Time::RealtimeSinceStartup() { return static_cast<float>(Clock().UnscaledTime); }
// Subtracting in double before narrowing keeps short spans exact after long play.
float Time::TimeSinceLevelLoad() { return static_cast<float>(Clock().Time - Clock().LevelLoadTime); }
std::uint64_t Time::FrameCount() { return Clock().FrameCount; }
float Time::TimeScale() { return static_cast<float>(Clock().TimeScale); }
void Time::SetTimeScale(float scale) { Clock().TimeScale = std::clamp(scale, 0.0f, 100.0f); }
float Time::MaximumDeltaTime() { return static_cast<float>(Clock().MaximumDeltaTime); }
bool Time::InFixedStep() { return Clock().InFixedStep; }

}  // namespace engine
