/*
 * Gives the collision world a box: setters and reflected content fill the size, and DescribeShape
 * hands it over with the centre, unscaled.
 */
#include "engine/physics/BoxCollider.h"

#include "ColliderShape.h"
#include "FieldChecks.h"
#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

void BoxCollider::SetSize(Vector3 size) {
    _size = size;
    ShapeChanged();
}

void BoxCollider::Reflect(Fields& fields) {
    Collider::Reflect(fields);
    fields.Field("size", _size);
}

void BoxCollider::CheckFields() {
    Vector3 center = Center();
    // Worked on as a copy and set back, because the base class keeps its centre private.
    detail::CheckPoint(Describe(), "center", center);
    SetCenter(center);
    detail::CheckSize(Describe(), "size", _size, 1.0f);
}

void BoxCollider::DescribeShape(detail::ColliderShape& shape) const {
    shape.ShapeKind = detail::ColliderShape::Kind::Box;
    shape.Center = Center();
    shape.Size = _size;
}

PEAKRUN_REGISTER_COMPONENT(BoxCollider);

}  // namespace engine
