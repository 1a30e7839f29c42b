#include "engine/render/Material.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

void Material::Reflect(Fields& fields) {
    fields.Field("color", _color);
    fields.Field("texture", _texture);
}

PEAKRUN_REGISTER_DATA_ASSET(Material);

}  // namespace engine
