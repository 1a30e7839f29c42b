/*
 * Keeps one process-wide map from picture id to GL texture name; setting an id again replaces its
 * name, and forgetting them deletes no GL texture.
 */
#include "GlTargets.h"

#include <map>

namespace engine::gl {
namespace {

std::map<std::uint32_t, unsigned>& Targets() {
    static std::map<std::uint32_t, unsigned> targets;
    return targets;
}

}  // namespace

void SetTargetTexture(std::uint32_t id, unsigned texture) { Targets()[id] = texture; }

unsigned TargetTexture(std::uint32_t id) {
    auto found = Targets().find(id);
    return found != Targets().end() ? found->second : 0;
}

void ForgetTargetTextures() { Targets().clear(); }

}  // namespace engine::gl
