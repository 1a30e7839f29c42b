/*
 * Holds a character's capsule settings and the outcome of its last move. Move hands the motion to
 * the physics world, where CharacterMover sweeps the capsule and writes flags, velocity and ground
 * back into this object. Out of the world, Move leaves the transform alone and reports no contact.
 */
#include "engine/physics/CharacterController.h"

#include <cmath>

#include "ColliderShape.h"
#include "FieldChecks.h"
#include "PhysicsWorld.h"
#include "engine/core/Fields.h"
#include "engine/core/Mathf.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

CollisionFlags CharacterController::Move(Vector3 motion) {
    if (!IsInWorld()) {
        return CollisionFlags::None;
    }
    return PhysicsWorld::Get().Move(*this, motion);
}

void CharacterController::SetRadius(float radius) {
    // Written so that NaN, which fails the comparison, also ends up as 0.
    _radius = radius > 0.0f ? radius : 0.0f;
    ShapeChanged();
}

void CharacterController::SetHeight(float height) {
    _height = height > 0.0f ? height : 0.0f;
    ShapeChanged();
}

void CharacterController::SetSlopeLimit(float degrees) {
    // No rebuild: the slope limit is not part of the shape. CharacterMover reads it when
    // constructed.
    _slopeLimit = Mathf::Clamp(degrees, 0.0f, 90.0f);
}

void CharacterController::Reflect(Fields& fields) {
    // No isTrigger: a character capsule is always solid.
    ReflectCenter(fields);
    fields.Field("radius", _radius);
    fields.Field("height", _height);
    fields.Field("skinWidth", _skinWidth);
    fields.Field("stepOffset", _stepOffset);
    fields.Field("slopeLimit", _slopeLimit);
    fields.Field("minMoveDistance", _minMoveDistance);
}

void CharacterController::CheckFields() {
    const std::string owner = Describe();
    Vector3 center = Center();
    detail::CheckPoint(owner, "center", center);
    SetCenter(center);
    detail::CheckLength(owner, "radius", _radius, 0.5f);
    detail::CheckLength(owner, "height", _height, 2.0f);
    detail::CheckLength(owner, "skinWidth", _skinWidth, 0.08f);
    detail::CheckLength(owner, "stepOffset", _stepOffset, 0.3f);
    detail::CheckLength(owner, "minMoveDistance", _minMoveDistance, 0.001f);
    // NaN would pass both range comparisons, hence the separate finite test.
    if (!std::isfinite(_slopeLimit) || _slopeLimit < 0.0f || _slopeLimit > 90.0f) {
        Debug::LogError(owner + ": slopeLimit " + std::to_string(_slopeLimit) +
                        " is outside 0..90 degrees; using 45");
        _slopeLimit = 45.0f;
    }
}

void CharacterController::OnDisable() {
    Collider::OnDisable();
    // Contacts end with the stay in the world; a ground kept from before would be matched against
    // new sweeps by CharacterMover.
    _flags = CollisionFlags::None;
    _velocity = Vector3::Zero();
    _ground = nullptr;
}

void CharacterController::DescribeShape(detail::ColliderShape& shape) const {
    shape.ShapeKind = detail::ColliderShape::Kind::Capsule;
    shape.Center = Center();
    shape.Radius = _radius;
    shape.Height = _height;
    shape.Direction = 1;
    // CharacterMover places the capsule's round ends straight above and below its centre, so the
    // shape must not tilt with the transform.
    shape.Upright = true;
}

PEAKRUN_REGISTER_COMPONENT(CharacterController);

}  // namespace engine
