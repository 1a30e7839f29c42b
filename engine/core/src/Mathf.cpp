/*
 * Stateless float helpers for angles in degrees, easing, wrapping and rounding; SmoothDamp keeps
 * its velocity in the caller's variable. Angle functions rest on DeltaAngle, which rests on
 * Repeat, and the ToInt functions pass a whole-number float through SaturateToInt.
 */
#include "engine/core/Mathf.h"

#include <climits>
#include <cmath>

namespace engine {

namespace {

// Float-to-int conversion is undefined outside the int range, so clamp first.
int SaturateToInt(float integral) {
    // NaN would fail both range tests and reach the cast.
    if (std::isnan(integral)) {
        return 0;
    }
    // The bound is 2^31 because INT_MAX itself has no exact float.
    if (integral >= 2147483648.0f) {
        return INT_MAX;
    }
    if (integral <= -2147483648.0f) {
        return INT_MIN;
    }
    return static_cast<int>(integral);
}

}  // namespace

float Mathf::LerpAngle(float a, float b, float t) {
    // Takes the short way and does not wrap: 350 to 10 at t = 0.5 gives 360.
    return a + DeltaAngle(a, b) * Clamp01(t);
}

float Mathf::SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    t = t * t * (3.0f - 2.0f * t);
    return to * t + from * (1.0f - t);
}

float Mathf::MoveTowards(float current, float target, float maxDelta) {
    // Landing on the target here prevents overshoot.
    if (Abs(target - current) <= maxDelta) {
        return target;
    }
    return current + Sign(target - current) * maxDelta;
}

float Mathf::MoveTowardsAngle(float current, float target, float maxDelta) {
    const float delta = DeltaAngle(current, target);
    if (-maxDelta < delta && delta < maxDelta) {
        return target;
    }
    // Aims at the unwrapped target: 350 to 10 by 5 heads for 370 and gives 355.
    return MoveTowards(current, current + delta, maxDelta);
}

float Mathf::DeltaAngle(float current, float target) {
    // The result lies in (-180, 180]: 10 to 350 wraps to 340, then becomes -20.
    float delta = Repeat(target - current, 360.0f);
    if (delta > 180.0f) {
        delta -= 360.0f;
    }
    return delta;
}

float Mathf::Repeat(float t, float length) {
    if (!(length > 0.0f) || !std::isfinite(t)) {
        return 0.0f;
    }
    // floor makes negatives wrap upwards: -30 with length 360 gives 330.
    const float r = t - std::floor(t / length) * length;
    // A tiny negative t rounds up to exactly `length`, which is outside the half-open range.
    if (r >= length || r < 0.0f) {
        return 0.0f;
    }
    return r;
}

float Mathf::PingPong(float t, float length) {
    if (!(length > 0.0f)) {
        return 0.0f;
    }
    t = Repeat(t, length * 2.0f);
    // With length 3, t = 4 gives 3 - |4 - 3| = 2.
    return length - Abs(t - length);
}

float Mathf::SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                        float maxSpeed) {
    if (!(deltaTime > 0.0f)) {
        return current;
    }
    // Closed-form critically damped spring with a cubic approximation of exp(-omega * dt), as in
    // Game Programming Gems 4, "Critically Damped Ease-In/Ease-Out Smoothing".
    smoothTime = Max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float maxChange = maxSpeed * smoothTime;
    // Limiting the distance is what limits the speed.
    const float change = Clamp(current - target, -maxChange, maxChange);
    const float clampedTarget = current - change;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float output = clampedTarget + (change + temp) * decay;
    // True when the step reached or passed the target, so it stops there without oscillating.
    if ((target - current > 0.0f) == (output > target)) {
        output = target;
        velocity = 0.0f;
    }
    return output;
}

bool Mathf::Approximately(float a, float b) {
    // The equality test covers equal infinities, whose difference is NaN.
    return a == b || Abs(b - a) < Max(1e-6f * Max(Abs(a), Abs(b)), Epsilon * 8.0f);
}

float Mathf::Round(float v) {
    const float f = std::floor(v);
    const float fraction = v - f;
    if (fraction < 0.5f) {
        return f;
    }
    if (fraction > 0.5f) {
        return f + 1.0f;
    }
    // Ties go to the even neighbour: 2.5 gives 2, 3.5 gives 4.
    return std::fmod(f, 2.0f) == 0.0f ? f : f + 1.0f;
}

float Mathf::Floor(float v) {
    return std::floor(v);
}

float Mathf::Ceil(float v) {
    return std::ceil(v);
}

int Mathf::RoundToInt(float v) {
    return SaturateToInt(Round(v));
}

int Mathf::FloorToInt(float v) {
    return SaturateToInt(std::floor(v));
}

int Mathf::CeilToInt(float v) {
    return SaturateToInt(std::ceil(v));
}

}  // namespace engine
