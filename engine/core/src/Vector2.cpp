#include "engine/core/Vector2.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Mathf.h"

namespace engine {

Vector2 Vector2::Normalized() const {
    const float magnitude = Magnitude();
    if (magnitude < 1e-5f) {
        return Zero();
    }
    return *this / magnitude;
}

float Vector2::Distance(Vector2 a, Vector2 b) {
    return (a - b).Magnitude();
}

Vector2 Vector2::Lerp(Vector2 a, Vector2 b, float t) {
    t = Mathf::Clamp01(t);
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

Vector2 Vector2::MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta) {
    const Vector2 delta = target - current;
    const float distance = delta.Magnitude();
    if (distance <= maxDistanceDelta || distance == 0.0f) {
        return target;
    }
    return current + delta * (maxDistanceDelta / distance);
}

Vector2 Vector2::ClampMagnitude(Vector2 v, float maxLength) {
    maxLength = std::max(maxLength, 0.0f);
    const float sqrMagnitude = v.SqrMagnitude();
    if (sqrMagnitude <= maxLength * maxLength) {
        return v;
    }
    return v * (maxLength / std::sqrt(sqrMagnitude));
}

}  // namespace engine
