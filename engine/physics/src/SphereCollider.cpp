/*
 * Supplies the sphere form of a collider: it keeps the radius, validates it together with the
 * centre, and copies both into the shape description.
 */
#include "engine/physics/SphereCollider.h"

#include "ColliderShape.h"
#include "FieldChecks.h"
#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

void SphereCollider::SetRadius(float radius) {
    _radius = radius;
    // Comes after the assignment so that DescribeShape already gives the new radius.
    ShapeChanged();
}

void SphereCollider::Reflect(Fields& fields) {
    Collider::Reflect(fields);
    fields.Field("radius", _radius);
}

void SphereCollider::CheckFields() {
    // The check runs on a local copy, so the centre has to be written back through SetCenter.
    Vector3 center = Center();
    detail::CheckPoint(Describe(), "center", center);
    SetCenter(center);
    detail::CheckLength(Describe(), "radius", _radius, 0.5f);
}

void SphereCollider::DescribeShape(detail::ColliderShape& shape) const {
    shape.ShapeKind = detail::ColliderShape::Kind::Sphere;
    shape.Center = Center();
    shape.Radius = _radius;
}

PEAKRUN_REGISTER_COMPONENT(SphereCollider);

}  // namespace engine
