#include "engine/render/SkinnedMeshRenderer.h"

#include "engine/core/TypeRegistry.h"

namespace engine {
PEAKRUN_REGISTER_COMPONENT(SkinnedMeshRenderer);
}  // namespace engine
