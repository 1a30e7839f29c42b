/*
 * Implements the Vector3 operations that need more than a line of arithmetic. Normalising,
 * stepping and length limiting use the templates shared with Vector2, while angles and projections
 * are worked out here. Angle() and Project() apply the same minimum length as Normalized(), so all
 * three agree on which vectors have no direction.
 */
#include "engine/core/Vector3.h"

#include <algorithm>
#include <cmath>

#include "VectorMath.h"
#include "engine/core/Mathf.h"

namespace engine {

using vector_math::kNormalizeMin;

Vector3 Vector3::Normalized() const {
    return vector_math::Normalized(*this);
}

float Vector3::Distance(Vector3 a, Vector3 b) {
    return (a - b).Magnitude();
}

float Vector3::Angle(Vector3 from, Vector3 to) {
    // atan2 of |cross| against dot keeps small angles accurate where acos(dot) would round to 0, and
    // needs no normalising; double keeps the products of long vectors from overflowing.
    const double ax = from.x, ay = from.y, az = from.z;
    const double bx = to.x, by = to.y, bz = to.z;
    const double cx = ay * bz - az * by;
    const double cy = az * bx - ax * bz;
    const double cz = ax * by - ay * bx;
    const double cross = std::sqrt(cx * cx + cy * cy + cz * cz);
    const double dot = ax * bx + ay * by + az * bz;
    // "Zero" means the same as for Normalized(): no direction to measure from.
    if (from.SqrMagnitude() < kNormalizeMin * kNormalizeMin ||
        to.SqrMagnitude() < kNormalizeMin * kNormalizeMin) {
        return 0.0f;
    }
    // The cross length is not negative, so the result lies in 0..180 and has no sign. From (1,0,0)
    // to (0,2,0), cross is 2 and dot 0, giving 90.
    return static_cast<float>(std::atan2(cross, dot) * (180.0 / 3.14159265358979323846));
}

Vector3 Vector3::Lerp(Vector3 a, Vector3 b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

// A t outside 0..1 extrapolates: from 0 to 10, t = 2 gives 20.
Vector3 Vector3::LerpUnclamped(Vector3 a, Vector3 b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
}

// Stops at the target without overshooting; a negative step moves away from it.
Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta) {
    return vector_math::MoveTowards(current, target, maxDistanceDelta);
}

Vector3 Vector3::ClampMagnitude(Vector3 v, float maxLength) {
    return vector_math::ClampMagnitude(v, maxLength);
}

Vector3 Vector3::Project(Vector3 v, Vector3 onNormal) {
    const float sqrMagnitude = onNormal.SqrMagnitude();
    if (sqrMagnitude < kNormalizeMin * kNormalizeMin) {
        return Zero();
    }
    // Dividing by the squared length spares onNormal from being unit length: (3,4,0) on (2,0,0)
    // gives 6 / 4 = 1.5, hence (3,0,0).
    return onNormal * (Dot(v, onNormal) / sqrMagnitude);
}

// A near-zero normal projects to zero, so v comes back unchanged.
Vector3 Vector3::ProjectOnPlane(Vector3 v, Vector3 planeNormal) {
    return v - Project(v, planeNormal);
}

Vector3 Vector3::Min(Vector3 a, Vector3 b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)};
}

Vector3 Vector3::Max(Vector3 a, Vector3 b) {
    return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)};
}

}  // namespace engine
