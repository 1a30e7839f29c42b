/*
 * Ties a rigidbody component to the physics world: enabling registers it with cleared motion state
 * and disabling takes it out again, while its pose is read straight from the transform.
 */
#include "engine/physics/Rigidbody.h"

#include "PhysicsWorld.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/PhysicsSystem.h"

namespace engine {

Vector3 Rigidbody::Position() const {
    return GetTransform().Position();
}

Quaternion Rigidbody::Rotation() const {
    return GetTransform().Rotation();
}

void Rigidbody::Reflect(Fields& fields) {
    fields.Field("isKinematic", _isKinematic);
    fields.Field("carriesRiders", _carriesRiders);
}

void Rigidbody::OnEnable() {
    PhysicsSystem::Install();
    // Without a last pose and with zero velocities, nothing measured before a disable survives
    // into the new enabled period.
    _hasLastPose = false;
    _velocity = Vector3::Zero();
    _angularVelocity = Vector3::Zero();
    PhysicsWorld::Get().AddRigidbody(*this);
}

void Rigidbody::OnDisable() {
    // Existing rather than Get, so that a disable after the world is destroyed does not create a
    // new one.
    if (PhysicsWorld* world = PhysicsWorld::Existing()) {
        world->RemoveRigidbody(*this);
    }
    _targetPosition.reset();
    _targetRotation.reset();
}

PEAKRUN_REGISTER_COMPONENT(Rigidbody);

}  // namespace engine
