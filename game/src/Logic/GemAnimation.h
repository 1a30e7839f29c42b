#pragma once
// GemAnimation: spins a gem's model about its own up axis and bobs it between local heights
// -_moveHeight and +_moveHeight, after all movement each frame, on game time (a paused game freezes
// it). The model's object should sit at local height 0 under its holder.

#include "Logic/MoveDirection.h"
#include "engine/core/Behaviour.h"

namespace game {

class GemAnimation : public engine::Behaviour {
public:
    MoveDirection CurrentDirection() const { return _currentDirection; }

    void Reflect(engine::Fields& fields) override;

protected:
    void LateUpdate() override;

private:
    float _rotationSpeed = 40.0f;  // degrees per second
    float _moveSpeed = 0.15f;      // units per second
    float _moveHeight = 0.2f;      // half the bobbing range
    MoveDirection _currentDirection = MoveDirection::Up;
};

}  // namespace game
