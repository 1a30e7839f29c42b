/*
 * Implements the longer Vector2 operations, mostly by forwarding to the templates shared with
 * Vector3.
 */
#include "engine/core/Vector2.h"

#include <algorithm>
#include <cmath>

#include "VectorMath.h"
#include "engine/core/Mathf.h"

namespace engine {

Vector2 Vector2::Normalized() const {
    return vector_math::Normalized(*this);
}

float Vector2::Distance(Vector2 a, Vector2 b) {
    return (a - b).Magnitude();
}

Vector2 Vector2::Lerp(Vector2 a, Vector2 b, float t) {
    // Clamping keeps the result between the end points: t = 1.5 gives b, t = -1 gives a.
    t = Mathf::Clamp01(t);
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

Vector2 Vector2::MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta) {
    return vector_math::MoveTowards(current, target, maxDistanceDelta);
}

Vector2 Vector2::ClampMagnitude(Vector2 v, float maxLength) {
    return vector_math::ClampMagnitude(v, maxLength);
}

}  // namespace engine
