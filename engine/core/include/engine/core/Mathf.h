#pragma once
// Mathf: scalar helpers shared by gameplay and engine code. Angles are degrees unless a name says
// otherwise. Every function is NaN-free for finite input (degenerate ranges fall back to a stated value).

#include <cfloat>
#include <limits>

namespace engine {

class Mathf {
public:
    static constexpr float PI = 3.14159265358979323846f;
    static constexpr float Deg2Rad = PI / 180.0f;
    static constexpr float Rad2Deg = 180.0f / PI;
    static constexpr float Infinity = std::numeric_limits<float>::infinity();
    // The smallest positive normal float. The smallest denormal would be read as zero when a
    // platform flushes denormals, which would make Approximately(0, 0) false.
    static constexpr float Epsilon = FLT_MIN;

    static constexpr float Clamp(float v, float min, float max) {
        return v < min ? min : (v > max ? max : v);
    }
    static constexpr int Clamp(int v, int min, int max) { return v < min ? min : (v > max ? max : v); }
    static constexpr float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }

    static constexpr float Abs(float v) { return v < 0.0f ? -v : v; }
    static constexpr int Abs(int v) { return v < 0 ? -v : v; }
    // 1 for zero and positive values, -1 for negative ones.
    static constexpr float Sign(float v) { return v >= 0.0f ? 1.0f : -1.0f; }
    static constexpr float Min(float a, float b) { return a < b ? a : b; }
    static constexpr float Max(float a, float b) { return a > b ? a : b; }
    static constexpr int Min(int a, int b) { return a < b ? a : b; }
    static constexpr int Max(int a, int b) { return a > b ? a : b; }

    // t is clamped to 0..1.
    static constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    static constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    // Where `value` lies between a and b, clamped to 0..1; 0 when a == b.
    static constexpr float InverseLerp(float a, float b, float value) {
        return a != b ? Clamp01((value - a) / (b - a)) : 0.0f;
    }
    // Lerp between angles along the shorter way round (t clamped).
    static float LerpAngle(float a, float b, float t);
    // Hermite ease between from and to (t clamped).
    static float SmoothStep(float from, float to, float t);

    // Steps current towards target by at most maxDelta, never past it.
    static float MoveTowards(float current, float target, float maxDelta);
    // Same as MoveTowards for angles: takes the shorter way round 360.
    static float MoveTowardsAngle(float current, float target, float maxDelta);
    // Shortest signed difference target - current, in (-180, 180].
    static float DeltaAngle(float current, float target);

    // t wrapped into [0, length); 0 for a length <= 0.
    static float Repeat(float t, float length);
    // t bounced back and forth between 0 and length; 0 for a length <= 0.
    static float PingPong(float t, float length);

    // Critically damped spring towards target (a camera or UI follow). `velocity` is the caller's
    // state, carried between calls; `deltaTime` is seconds and must be > 0 (otherwise current is
    // returned unchanged). Never overshoots the target.
    static float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                            float maxSpeed = Infinity);

    // True when a and b are equal to within float rounding:
    // |a - b| < max(1e-6 * max(|a|, |b|), Epsilon * 8), or a == b (which covers equal infinities).
    static bool Approximately(float a, float b);

    // Halves round to the even neighbour (2.5 -> 2, 3.5 -> 4), as game engines usually do.
    static float Round(float v);
    static float Floor(float v);
    static float Ceil(float v);
    // Saturate to the int range; NaN gives 0.
    static int RoundToInt(float v);
    static int FloorToInt(float v);
    static int CeilToInt(float v);
};

}  // namespace engine
