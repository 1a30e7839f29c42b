#pragma once
// Touchscreen: the touches on the screen this frame, and the primary touch as controls
// ("primaryTouch/position", "primaryTouch/delta", "primaryTouch/press"; aliases "position", "delta",
// "press"). The primary touch is the oldest touch in progress.
//
// Touches are listed in the order they began. A touch stays listed in the frame it ends (phase Ended
// or Canceled) and is gone in the next one. A finger that goes down and up within one frame is
// reported as Began in that frame and Ended in the next, so short taps are never lost.

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/input/InputDevice.h"
#include "engine/input/Touch.h"

namespace engine {

class Touchscreen final : public InputDevice {
public:
    // The finger of the touch that the mouse-as-touch simulation makes (see TouchTracking).
    static constexpr std::int64_t MouseFingerId = -1;

    Touchscreen() : InputDevice(InputDeviceKind::Touchscreen) {}
    static Touchscreen& Current();

    const std::vector<Touch>& Touches() const { return _touches; }
    std::optional<Touch> PrimaryTouch() const;
    // The touch of a finger in this frame (in progress or just ended), or null.
    const Touch* FindFinger(std::int64_t finger) const;

private:
    friend struct detail::DeviceWriter;
    std::vector<Touch> _touches;
    int _lastTouchId = 0;
};

}  // namespace engine
