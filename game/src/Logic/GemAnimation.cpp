/*
 * Animates a gem's model in LateUpdate by turning and shifting it a little each frame, with
 * _currentDirection as the only state kept between frames.
 */
#include "Logic/GemAnimation.h"

#include "engine/core/Fields.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

namespace game {

void GemAnimation::Reflect(engine::Fields& fields) {
    fields.Field("_rotationSpeed", _rotationSpeed);
    fields.Field("_moveSpeed", _moveSpeed);
    fields.Field("_moveHeight", _moveHeight);
}

void GemAnimation::LateUpdate() {
    engine::Transform& transform = GetTransform();
    const float direction = static_cast<float>(_currentDirection);
    // Multiplying by the direction folds both limits into one test: going down (-1) at height
    // -0.21 gives 0.21, which is above 0.2, so it turns upwards.
    if (_moveHeight < transform.LocalPosition().y * direction) {
        _currentDirection = _currentDirection == MoveDirection::Up ? MoveDirection::Down : MoveDirection::Up;
    }
    const float dt = engine::Time::DeltaTime();
    transform.Rotate(engine::Vector3::Up(), _rotationSpeed * dt, engine::Space::Self);
    transform.Translate(engine::Vector3::Up() * (static_cast<float>(_currentDirection) * _moveSpeed * dt),
                        engine::Space::Self);
}

PEAKRUN_REGISTER_COMPONENT(GemAnimation);

}  // namespace game
