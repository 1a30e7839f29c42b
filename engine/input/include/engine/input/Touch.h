#pragma once
// Touch: one contact of a finger with the screen, from the frame it began until the frame it ended.

#include <cstdint>

#include "engine/core/Vector2.h"

namespace engine {

enum class TouchPhase { None, Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    // Unique for the run (1, 2, 3... in the order touches begin); never reused.
    int TouchId = 0;
    // The finger (as named by the input stream) that made it; Touchscreen::MouseFingerId for the
    // touch simulated from the mouse.
    std::int64_t FingerId = 0;
    // Began in its first frame; Moved in a frame where its position changed, else Stationary; Ended or
    // Canceled in its last frame.
    TouchPhase Phase = TouchPhase::None;
    Vector2 ScreenPosition;  // window pixels, origin bottom-left
    Vector2 StartScreenPosition;
    Vector2 Delta;         // movement in this frame
    double StartTime = 0;  // unscaled seconds

    bool IsInProgress() const {
        return Phase == TouchPhase::Began || Phase == TouchPhase::Moved || Phase == TouchPhase::Stationary;
    }
};

}  // namespace engine
