/*
 * Exposes the waypoint's one field to reflection and registers the type; it has no per-frame work.
 */
#include "Logic/FlyingPoint.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"

namespace game {

void FlyingPoint::Reflect(engine::Fields& fields) {
    fields.Field("_platform", _platform);
}

PEAKRUN_REGISTER_COMPONENT(FlyingPoint);

}  // namespace game
