#pragma once
// ColliderShape (physics-private): a collider's shape in its own terms, before the transform.

#include "engine/core/Vector3.h"

namespace engine::detail {

struct ColliderShape {
    enum class Kind { Box, Sphere, Capsule };

    Kind ShapeKind = Kind::Box;
    Vector3 Center;         // offset from the object's origin, local, unscaled
    Vector3 Size{1, 1, 1};  // box: full size
    float Radius = 0.5f;    // sphere and capsule
    float Height = 2.0f;    // capsule: end to end
    int Direction = 1;      // capsule: local axis 0 X, 1 Y, 2 Z
    // Character capsule: stays upright whatever the object's rotation, and its offset is not turned.
    bool Upright = false;
};

}  // namespace engine::detail
