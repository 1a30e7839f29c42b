#pragma once
// MeshRenderer: draws a static shape (level geometry, props, pickups). See Renderer for the fields.

#include "engine/render/Renderer.h"

namespace engine {

class MeshRenderer final : public Renderer {};

}  // namespace engine
