#include "engine/core/Quaternion.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Mathf.h"

namespace engine {

namespace {

// The heavier paths work in double: the inputs are floats, so double keeps every intermediate
// exact enough that the float result is the nearest one, which matters near the Euler poles and for
// nearly opposite directions.
constexpr double kPi = 3.14159265358979323846;
constexpr double kDegToRad = kPi / 180.0;
constexpr double kRadToDeg = 180.0 / kPi;

struct DQuat {
    double x, y, z, w;
};

DQuat ToDouble(Quaternion q) {
    return {q.x, q.y, q.z, q.w};
}

DQuat Multiply(const DQuat& a, const DQuat& b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
            a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

// Normalised float quaternion; identity when `q` has no usable length.
Quaternion ToUnitFloat(const DQuat& q) {
    const double length = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
    if (!(length > 1e-12)) {
        return Quaternion::Identity();
    }
    return {static_cast<float>(q.x / length), static_cast<float>(q.y / length),
            static_cast<float>(q.z / length), static_cast<float>(q.w / length)};
}

// Degrees wrapped into [0, 360). The wrap is finished in float because a value just below 360 in
// double can round up to exactly 360 as a float.
float WrapDegrees(double degrees) {
    float wrapped = static_cast<float>(std::fmod(degrees, 360.0));
    if (wrapped < 0.0f) {
        wrapped += 360.0f;
    }
    if (wrapped >= 360.0f) {
        wrapped -= 360.0f;
    }
    return wrapped + 0.0f;  // turns -0 into +0
}

// Below this |cos(pitch)| the rotation is treated as gimbal-locked (pitch within about 0.0006 degrees
// of +-90): yaw and roll turn about the same axis there, so all of it is reported as yaw. It sits well
// above float rounding noise (about 1e-7), so a rotation built as exactly straight down reads back
// with roll 0; snapping costs at most about 0.0006 degrees of accuracy.
constexpr double kPoleCosine = 1e-5;

}  // namespace

Quaternion Quaternion::Euler(float xDegrees, float yDegrees, float zDegrees) {
    const double hx = xDegrees * kDegToRad * 0.5;
    const double hy = yDegrees * kDegToRad * 0.5;
    const double hz = zDegrees * kDegToRad * 0.5;
    const DQuat qx{std::sin(hx), 0.0, 0.0, std::cos(hx)};
    const DQuat qy{0.0, std::sin(hy), 0.0, std::cos(hy)};
    const DQuat qz{0.0, 0.0, std::sin(hz), std::cos(hz)};
    return ToUnitFloat(Multiply(qy, Multiply(qx, qz)));
}

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    const double ax = axis.x, ay = axis.y, az = axis.z;
    const double length = std::sqrt(ax * ax + ay * ay + az * az);
    if (!(length > 1e-12)) {
        return Identity();
    }
    const double half = degrees * kDegToRad * 0.5;
    const double s = std::sin(half) / length;
    return ToUnitFloat({ax * s, ay * s, az * s, std::cos(half)});
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    const Vector3 f = forward.Normalized();
    if (f == Vector3::Zero()) {
        return Identity();
    }
    Vector3 right = Vector3::Cross(up.Normalized(), f);
    const float rightLength = right.Magnitude();
    if (rightLength < 1e-6f) {
        // No usable up (zero, or along forward): turn the shortest way from +Z, which looks straight
        // down or up like tilting a head rather than spinning it.
        return FromToRotation(Vector3::Forward(), f);
    }
    right /= rightLength;
    const Vector3 u = Vector3::Cross(f, right);

    // Columns of the rotation matrix are right, up, forward; convert with Shepperd's method, which
    // divides by the largest of the four candidates and so stays stable for every orientation.
    const double m00 = right.x, m01 = u.x, m02 = f.x;
    const double m10 = right.y, m11 = u.y, m12 = f.y;
    const double m20 = right.z, m21 = u.z, m22 = f.z;
    const double trace = m00 + m11 + m22;
    DQuat q;
    if (trace > 0.0) {
        const double s = std::sqrt(trace + 1.0) * 2.0;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25 * s};
    } else if (m00 > m11 && m00 > m22) {
        const double s = std::sqrt(1.0 + m00 - m11 - m22) * 2.0;
        q = {0.25 * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        const double s = std::sqrt(1.0 + m11 - m00 - m22) * 2.0;
        q = {(m01 + m10) / s, 0.25 * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        const double s = std::sqrt(1.0 + m22 - m00 - m11) * 2.0;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25 * s, (m10 - m01) / s};
    }
    return ToUnitFloat(q);
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
    if (from.Normalized() == Vector3::Zero() || to.Normalized() == Vector3::Zero()) {
        return Identity();
    }
    // Normalised in double: float-rounded unit vectors that are nearly opposite can read as exactly
    // opposite, or as the same, and lose the small turn that separates them.
    const double fromLength =
        std::sqrt(static_cast<double>(from.x) * from.x + static_cast<double>(from.y) * from.y +
                  static_cast<double>(from.z) * from.z);
    const double toLength = std::sqrt(static_cast<double>(to.x) * to.x + static_cast<double>(to.y) * to.y +
                                      static_cast<double>(to.z) * to.z);
    const double ax = from.x / fromLength, ay = from.y / fromLength, az = from.z / fromLength;
    const double bx = to.x / toLength, by = to.y / toLength, bz = to.z / toLength;
    // 1 + a.b written as |a + b|^2 / 2, which keeps its precision as the vectors approach opposite.
    const double sx = ax + bx, sy = ay + by, sz = az + bz;
    const double onePlusDot = 0.5 * (sx * sx + sy * sy + sz * sz);
    if (onePlusDot < 1e-14) {
        // Opposite directions: any axis at right angles works; prefer world up so that turning
        // +Z round to -Z is a plain 180-degree yaw.
        const Vector3 a = from.Normalized();
        Vector3 axis = Vector3::ProjectOnPlane(Vector3::Up(), a).Normalized();
        if (axis == Vector3::Zero()) {
            axis = Vector3::ProjectOnPlane(Vector3::Right(), a).Normalized();
        }
        return {axis.x, axis.y, axis.z, 0.0f};
    }
    // (a x b, 1 + a.b) is the half-angle rotation scaled by 2 cos(angle / 2); normalising removes it.
    return ToUnitFloat({ay * bz - az * by, az * bx - ax * bz, ax * by - ay * bx, onePlusDot});
}

Quaternion Quaternion::Inverse(Quaternion q) {
    const float sqrLength = Dot(q, q);
    if (!(sqrLength > 0.0f)) {
        return Identity();
    }
    return {-q.x / sqrLength, -q.y / sqrLength, -q.z / sqrLength, q.w / sqrLength};
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t) {
    const DQuat qa = ToDouble(a);
    DQuat qb = ToDouble(b);
    double cosine = qa.x * qb.x + qa.y * qb.y + qa.z * qb.z + qa.w * qb.w;
    if (cosine < 0.0) {
        // q and -q are the same rotation; flipping one takes the shorter arc.
        qb = {-qb.x, -qb.y, -qb.z, -qb.w};
        cosine = -cosine;
    }
    double wa = 1.0 - t;
    double wb = t;
    if (cosine < 0.9995) {
        const double theta = std::acos(cosine);
        const double sine = std::sin(theta);
        wa = std::sin((1.0 - t) * theta) / sine;
        wb = std::sin(t * theta) / sine;
    }
    return ToUnitFloat(
        {wa * qa.x + wb * qb.x, wa * qa.y + wb * qb.y, wa * qa.z + wb * qb.z, wa * qa.w + wb * qb.w});
}

Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) {
    t = Mathf::Clamp01(t);
    const float sign = Dot(a, b) < 0.0f ? -1.0f : 1.0f;
    const double wa = 1.0 - t;
    const double wb = static_cast<double>(t) * sign;
    return ToUnitFloat({wa * a.x + wb * b.x, wa * a.y + wb * b.y, wa * a.z + wb * b.z, wa * a.w + wb * b.w});
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta) {
    const float angle = Angle(from, to);
    if (angle <= 0.0f || angle <= maxDegreesDelta) {
        return to;
    }
    return Slerp(from, to, maxDegreesDelta / angle);
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    // The relative rotation conj(a) * b; atan2 of its vector part against its scalar part is accurate
    // for small angles, where 2 * acos(dot) loses everything to rounding.
    const DQuat conjugateA{-a.x, -a.y, -a.z, a.w};
    const DQuat r = Multiply(conjugateA, ToDouble(b));
    const double vectorLength = std::sqrt(r.x * r.x + r.y * r.y + r.z * r.z);
    return static_cast<float>(2.0 * std::atan2(vectorLength, std::abs(r.w)) * kRadToDeg);
}

Vector3 Quaternion::EulerAngles() const {
    const double length = std::sqrt(static_cast<double>(x) * x + static_cast<double>(y) * y +
                                    static_cast<double>(z) * z + static_cast<double>(w) * w);
    if (!(length > 1e-12)) {
        return Vector3::Zero();
    }
    const double qx = x / length, qy = y / length, qz = z / length, qw = w / length;

    // With R = Ry * Rx * Rz, the matrix entries give sin(pitch) = -m12, and away from the poles
    // yaw = atan2(m02, m22) and roll = atan2(m10, m11), each pair scaled by cos(pitch).
    const double m00 = 1.0 - 2.0 * (qy * qy + qz * qz);
    const double m02 = 2.0 * (qx * qz + qw * qy);
    const double m10 = 2.0 * (qx * qy + qw * qz);
    const double m11 = 1.0 - 2.0 * (qx * qx + qz * qz);
    const double m12 = 2.0 * (qy * qz - qw * qx);
    const double m20 = 2.0 * (qx * qz - qw * qy);
    const double m22 = 1.0 - 2.0 * (qx * qx + qy * qy);

    const double cosPitch = std::sqrt(m10 * m10 + m11 * m11);
    const double pitch = std::atan2(-m12, cosPitch);
    double yaw;
    double roll;
    if (cosPitch > kPoleCosine) {
        yaw = std::atan2(m02, m22);
        roll = std::atan2(m10, m11);
    } else {
        // At the poles only yaw -/+ roll is defined; with roll 0 the first column gives
        // (cos yaw, 0, -sin yaw).
        yaw = std::atan2(-m20, m00);
        roll = 0.0;
    }
    return {WrapDegrees(pitch * kRadToDeg), WrapDegrees(yaw * kRadToDeg), WrapDegrees(roll * kRadToDeg)};
}

Quaternion Quaternion::Normalized() const {
    return ToUnitFloat(ToDouble(*this));
}

}  // namespace engine
