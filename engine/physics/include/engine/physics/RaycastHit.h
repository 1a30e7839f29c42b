#pragma once
// RaycastHit: what a ray or sweep query struck.

#include "engine/core/Vector3.h"

namespace engine {

class Collider;

struct RaycastHit {
    Vector3 Point;          // world point of contact
    Vector3 Normal;         // unit surface normal at Point, facing the query
    float Distance = 0.0f;  // along the query direction from its origin, metres
    // The collider struck. A raw pointer: valid until the end of the frame (keep a Ref<Collider> for
    // anything longer).
    engine::Collider* Collider = nullptr;
};

}  // namespace engine
