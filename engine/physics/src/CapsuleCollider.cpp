/*
 * Describes a capsule by radius, height and axis for the collision world to build. Setters store a
 * value and then rebuild the shape, while Reflect exposes the fields directly, so CheckFields has
 * to repair what content put there.
 */
#include "engine/physics/CapsuleCollider.h"

#include "ColliderShape.h"
#include "FieldChecks.h"
#include "engine/core/Debug.h"
#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

void CapsuleCollider::SetRadius(float radius) {
    _radius = radius;
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
    _height = height;
    ShapeChanged();
}

void CapsuleCollider::SetDirection(int axis) {
    // An axis out of range falls back to Y without a log line: 3 becomes 1.
    _direction = axis < XAxis || axis > ZAxis ? YAxis : axis;
    ShapeChanged();
}

void CapsuleCollider::Reflect(Fields& fields) {
    Collider::Reflect(fields);
    fields.Field("radius", _radius);
    fields.Field("height", _height);
    fields.Field("direction", _direction);
}

void CapsuleCollider::CheckFields() {
    Vector3 center = Center();
    detail::CheckPoint(Describe(), "center", center);
    SetCenter(center);
    detail::CheckLength(Describe(), "radius", _radius, 0.5f);
    detail::CheckLength(Describe(), "height", _height, 2.0f);
    // Reflected values bypass SetDirection, so the range is tested again here, this time with an
    // error logged.
    if (_direction < XAxis || _direction > ZAxis) {
        Debug::LogError(Describe() + ": direction " + std::to_string(_direction) +
                        " is no axis (0 X, 1 Y, 2 Z); using 1");
        _direction = YAxis;
    }
}

void CapsuleCollider::DescribeShape(detail::ColliderShape& shape) const {
    shape.ShapeKind = detail::ColliderShape::Kind::Capsule;
    shape.Center = Center();
    shape.Radius = _radius;
    shape.Height = _height;
    shape.Direction = _direction;
}

PEAKRUN_REGISTER_COMPONENT(CapsuleCollider);

}  // namespace engine
