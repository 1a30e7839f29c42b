#pragma once
// Finger: what finger-down and finger-up reports carry: the finger and its current touch.

#include <cstdint>

#include "engine/input/Touch.h"

namespace engine {

struct Finger {
    std::int64_t Id = 0;
    Touch CurrentTouch;

    Vector2 ScreenPosition() const { return CurrentTouch.ScreenPosition; }
};

}  // namespace engine
