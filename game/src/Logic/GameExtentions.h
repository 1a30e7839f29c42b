#pragma once
// GameExtentions: small vector helpers between the ground plane (x, z) and the world.

#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace game {

class GameExtentions {
public:
    // `vector` with its y replaced by `y`.
    static engine::Vector3 SetY(engine::Vector3 vector, float y);
    // The ground-plane part (x, z) of `vector`, as a 2D vector.
    static engine::Vector2 DeleteY(engine::Vector3 vector);
    // The 3D vector (v.x, y, v.y) of a ground-plane vector.
    static engine::Vector3 AddY(engine::Vector2 vector, float y);
};

}  // namespace game
