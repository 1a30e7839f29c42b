#pragma once
// PointerEventData: what a pointer event carries. Positions are screen pixels (origin bottom-left).

#include <cstdint>

#include "engine/core/Vector2.h"

namespace engine {

class GameObject;

struct PointerEventData {
    // The mouse is MouseId; touches use their touch id (1, 2, ...).
    static constexpr std::int64_t MouseId = -1;

    std::int64_t PointerId = MouseId;
    Vector2 Position;
    Vector2 Delta;          // movement since the last frame
    Vector2 PressPosition;  // where the pointer went down
    GameObject* PointerPress = nullptr;  // the object that took the press (valid this frame)
    bool IsDragging = false;
};

}  // namespace engine
