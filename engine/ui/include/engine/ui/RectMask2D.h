#pragma once
// RectMask2D: clips everything below its object to its rectangle, for drawing and for the pointer
// (scroll views put one on their viewport). No fields.

#include "engine/core/Component.h"

namespace engine {

class RectMask2D final : public Component {};

}  // namespace engine
