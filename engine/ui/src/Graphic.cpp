/*
 * Adds the colour and raycast flag to the fields inherited from Behaviour.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/Fields.h"

namespace engine {

void Graphic::Reflect(Fields& fields) {
    Behaviour::Reflect(fields);
    fields.Field("color", _color);
    fields.Field("raycastTarget", _raycastTarget);
}

}  // namespace engine
