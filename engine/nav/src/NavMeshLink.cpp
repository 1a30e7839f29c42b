/*
 * Describes a link between two points of the navigation mesh. The points are stored in the
 * object's local space and go through its transform at each call, while the width is stored
 * unscaled.
 */
#include "engine/nav/NavMeshLink.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

Vector3 NavMeshLink::WorldStart() const {
    return GetTransform().TransformPoint(_startPoint);
}

Vector3 NavMeshLink::WorldEnd() const {
    return GetTransform().TransformPoint(_endPoint);
}

void NavMeshLink::Reflect(Fields& fields) {
    fields.Field("startPoint", _startPoint);
    fields.Field("endPoint", _endPoint);
    fields.Field("width", _width);
    fields.Field("bidirectional", _bidirectional);
}

PEAKRUN_REGISTER_COMPONENT(NavMeshLink);

}  // namespace engine
