/*
 * Turns the platform's body each physics step and moves a hero standing in the trigger along the
 * same arc. Both paths derive their angle from _speed and the fixed step, which keeps hero and
 * platform together.
 */
#include "Logic/RotatingPlatform.h"

#include "engine/core/Fields.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/CharacterController.h"

namespace game {

void RotatingPlatform::Awake() {
    ListenToTrigger("the platform does not carry the hero");
    if (_rigidbody == nullptr) {
        LogUnsetField("_rigidbody", "the platform does not turn");
    }
}

void RotatingPlatform::FixedUpdate() {
    engine::Rigidbody* body = _rigidbody.Get();
    if (body == nullptr) {
        return;
    }
    const engine::Vector3 euler = body->Rotation().EulerAngles();
    // At 90 degrees per second and a 0.02 s step the yaw grows by 1.8 degrees.
    body->MoveRotation(
        engine::Quaternion::Euler(euler.x, euler.y + engine::Time::FixedDeltaTime() * _speed, euler.z));
}

void RotatingPlatform::OnHero(engine::CharacterController& controller) {
    const engine::Vector3 centre = GetTransform().Position();
    const engine::Vector3 hero = controller.GetTransform().Position();
    // Height is left out, so a hero above the centre's level is not lifted or lowered.
    const engine::Vector3 offset(hero.x - centre.x, 0.0f, hero.z - centre.z);
    const engine::Vector3 turned =
        engine::Quaternion::AngleAxis(_speed * engine::Time::FixedDeltaTime(), engine::Vector3::Up()) *
        offset;
    const engine::Vector3 next = centre + turned;
    // Move takes a displacement, not a target, hence the subtraction of the hero's position.
    controller.Move(engine::Vector3(next.x - hero.x, 0.0f, next.z - hero.z));
}

void RotatingPlatform::Reflect(engine::Fields& fields) {
    fields.Field("_rigidbody", _rigidbody);
    fields.Field("_speed", _speed);
    fields.Field("_trigger", _trigger);
}

PEAKRUN_REGISTER_COMPONENT(RotatingPlatform);

}  // namespace game
