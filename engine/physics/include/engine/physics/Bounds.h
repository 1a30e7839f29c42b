#pragma once
// Bounds: an axis-aligned box in world space (metres), as a centre and half-size extents.

#include "engine/core/Vector3.h"

namespace engine {

struct Bounds {
    Vector3 Center;
    Vector3 Extents;  // half the size on each axis, never negative

    Vector3 Min() const { return Center - Extents; }
    Vector3 Max() const { return Center + Extents; }
    Vector3 Size() const { return Extents * 2.0f; }

    bool Contains(Vector3 point) const {
        const Vector3 lo = Min();
        const Vector3 hi = Max();
        return point.x >= lo.x && point.x <= hi.x && point.y >= lo.y && point.y <= hi.y && point.z >= lo.z &&
               point.z <= hi.z;
    }
    bool Intersects(const Bounds& other) const {
        const Vector3 a = Min(), b = Max(), c = other.Min(), d = other.Max();
        return a.x <= d.x && b.x >= c.x && a.y <= d.y && b.y >= c.y && a.z <= d.z && b.z >= c.z;
    }
    static Bounds FromMinMax(Vector3 min, Vector3 max) { return {(min + max) * 0.5f, (max - min) * 0.5f}; }
};

}  // namespace engine
