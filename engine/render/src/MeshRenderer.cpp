/*
 * Registers MeshRenderer as a component type and adds no other behaviour.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/TypeRegistry.h"

namespace engine {
PEAKRUN_REGISTER_COMPONENT(MeshRenderer);
}  // namespace engine
