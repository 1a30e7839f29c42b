#pragma once
// MoveDirection: which way a bobbing gem is moving along its up axis.

namespace game {

enum class MoveDirection { Up = 1, Down = -1 };

}  // namespace game
