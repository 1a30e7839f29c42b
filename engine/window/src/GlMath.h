#pragma once
// The renderer's matrices: column-major 4×4 as GL takes them. Our world is left-handed with +Z
// forward; Projection and Orthographic are where that meets GL's clip space, and nowhere else.

#include <array>
#include <cmath>

#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"

namespace engine::gl {

struct Matrix4 {
    std::array<float, 16> M{};
    static Matrix4 Identity() {
        Matrix4 m;
        m.M[0] = m.M[5] = m.M[10] = m.M[15] = 1.0f;
        return m;
    }
    float& At(int row, int column) { return M[static_cast<std::size_t>(column * 4 + row)]; }
    float At(int row, int column) const { return M[static_cast<std::size_t>(column * 4 + row)]; }
    Vector3 TransformPoint(Vector3 p) const {
        return {At(0, 0) * p.x + At(0, 1) * p.y + At(0, 2) * p.z + At(0, 3),
                At(1, 0) * p.x + At(1, 1) * p.y + At(1, 2) * p.z + At(1, 3),
                At(2, 0) * p.x + At(2, 1) * p.y + At(2, 2) * p.z + At(2, 3)};
    }
};

inline Matrix4 operator*(const Matrix4& a, const Matrix4& b) {
    Matrix4 r;
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            float sum = 0.0f;
            for (int k = 0; k < 4; ++k) {
                sum += a.At(row, k) * b.At(k, column);
            }
            r.At(row, column) = sum;
        }
    }
    return r;
}

// Scale first, then rotation, then move.
inline Matrix4 ModelMatrix(Vector3 position, Quaternion rotation, Vector3 scale) {
    const Vector3 axes[3] = {rotation * Vector3::Right() * scale.x, rotation * Vector3::Up() * scale.y,
                             rotation * Vector3::Forward() * scale.z};
    Matrix4 m = Matrix4::Identity();
    for (int c = 0; c < 3; ++c) {
        m.At(0, c) = axes[c].x;
        m.At(1, c) = axes[c].y;
        m.At(2, c) = axes[c].z;
    }
    m.At(0, 3) = position.x;
    m.At(1, 3) = position.y;
    m.At(2, 3) = position.z;
    return m;
}

// The inverse of a pose: world → a space with the pose's +X right, +Y up, +Z forward.
inline Matrix4 ViewMatrix(Vector3 position, Quaternion rotation) {
    const Vector3 axes[3] = {rotation * Vector3::Right(), rotation * Vector3::Up(), rotation * Vector3::Forward()};
    Matrix4 m = Matrix4::Identity();
    for (int r = 0; r < 3; ++r) {
        m.At(r, 0) = axes[r].x;
        m.At(r, 1) = axes[r].y;
        m.At(r, 2) = axes[r].z;
        m.At(r, 3) = -Vector3::Dot(axes[r], position);
    }
    return m;
}

// Perspective for a view space that looks along +Z: depth grows with +Z, x and y keep their signs.
inline Matrix4 Projection(float verticalFovDegrees, float aspect, float nearClip, float farClip) {
    const float f = 1.0f / std::tan(verticalFovDegrees * 3.14159265f / 360.0f);
    Matrix4 m;
    m.At(0, 0) = f / aspect;
    m.At(1, 1) = f;
    m.At(2, 2) = (farClip + nearClip) / (farClip - nearClip);
    m.At(2, 3) = -2.0f * farClip * nearClip / (farClip - nearClip);
    m.At(3, 2) = 1.0f;
    return m;
}

// A box of half-size `halfWidth` across and depth −depth..+depth along +Z, into GL's clip cube.
inline Matrix4 Orthographic(float halfWidth, float depth) {
    Matrix4 m = Matrix4::Identity();
    m.At(0, 0) = 1.0f / halfWidth;
    m.At(1, 1) = 1.0f / halfWidth;
    m.At(2, 2) = 1.0f / depth;
    return m;
}

// The six planes (a, b, c, d with a·x + b·y + c·z + d ≥ 0 inside) of a view-projection's frustum.
struct Frustum {
    std::array<std::array<float, 4>, 6> Planes{};
    explicit Frustum(const Matrix4& vp) {
        for (int i = 0; i < 3; ++i) {
            for (int s = 0; s < 2; ++s) {
                std::array<float, 4>& p = Planes[static_cast<std::size_t>(i * 2 + s)];
                const float sign = s == 0 ? 1.0f : -1.0f;
                for (int c = 0; c < 4; ++c) {
                    p[static_cast<std::size_t>(c)] = vp.At(3, c) + sign * vp.At(i, c);
                }
                const float length = std::sqrt(p[0] * p[0] + p[1] * p[1] + p[2] * p[2]);
                for (float& v : p) {
                    v /= length > 1e-9f ? length : 1.0f;
                }
            }
        }
    }
    bool SphereVisible(Vector3 c, float radius) const {
        for (const auto& p : Planes) {
            if (p[0] * c.x + p[1] * c.y + p[2] * c.z + p[3] < -radius) {
                return false;
            }
        }
        return true;
    }
};

}  // namespace engine::gl
