#pragma once
// VectorMath: the steps that Vector2 and Vector3 take alike, written once for either. V needs
// Magnitude(), SqrMagnitude(), Zero(), and + - * / with a float.

#include <algorithm>
#include <cmath>

namespace engine::vector_math {

// Below this length a vector has no direction: normalising it gives zero.
constexpr float kNormalizeMin = 1e-5f;

template <class V>
V Normalized(V v) {
    const float magnitude = v.Magnitude();
    if (magnitude < kNormalizeMin) {
        return V::Zero();
    }
    return v / magnitude;
}

template <class V>
V MoveTowards(V current, V target, float maxDistanceDelta) {
    const V delta = target - current;
    const float distance = delta.Magnitude();
    if (distance <= maxDistanceDelta || distance == 0.0f) {
        return target;
    }
    return current + delta * (maxDistanceDelta / distance);
}

template <class V>
V ClampMagnitude(V v, float maxLength) {
    maxLength = std::max(maxLength, 0.0f);
    const float sqrMagnitude = v.SqrMagnitude();
    if (sqrMagnitude <= maxLength * maxLength) {
        return v;
    }
    return v * (maxLength / std::sqrt(sqrMagnitude));
}

}  // namespace engine::vector_math
