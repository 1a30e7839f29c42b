#pragma once
// Time: the game clock, as the frame loop advances it. Seconds throughout.
// Game (scaled) time stops at time scale 0; unscaled time always runs. In headless runs "real time"
// is the runner's unscaled clock, not the wall clock, so runs are repeatable.

#include <cstdint>

namespace engine {

class Time {
public:
    // Game time at the start of this frame (inside a fixed step: of that step).
    static float GetTime();
    // Game seconds since the last frame (inside FixedUpdate: the fixed step).
    static float DeltaTime();
    static float FixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);
    static float FixedTime();
    static float UnscaledTime();
    static float UnscaledDeltaTime();
    static float RealtimeSinceStartup();
    static float TimeSinceLevelLoad();
    static std::uint64_t FrameCount();
    static float TimeScale();
    // Clamped to 0..100.
    static void SetTimeScale(float scale);
    // The longest game-time step one frame may take (longer frames are slowed), 1/3 s by default.
    static float MaximumDeltaTime();
    static bool InFixedStep();
};

}  // namespace engine
