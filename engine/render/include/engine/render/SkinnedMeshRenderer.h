#pragma once
// SkinnedMeshRenderer: draws a character's body, posed from the animator on its object or above it
// (the hero, the bots). Its material is the character's skin. See Renderer for the fields.

#include "engine/render/Renderer.h"

namespace engine {

class SkinnedMeshRenderer final : public Renderer {};

}  // namespace engine
