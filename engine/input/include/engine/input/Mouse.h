#pragma once
// Mouse: "position" (window pixels, origin bottom-left), "delta" (pixels moved this frame; zero again
// at the start of every frame), "scroll" (wheel steps this frame), and the buttons "leftButton",
// "rightButton", "middleButton", "backButton", "forwardButton".

#include "engine/input/InputDevice.h"

namespace engine {

class Mouse final : public InputDevice {
public:
    Mouse() : InputDevice(InputDeviceKind::Mouse) {}
    static Mouse& Current();

    Vector2 Position() const;
    Vector2 Delta() const;
    Vector2 Scroll() const;
    bool IsLeftButtonPressed() const { return IsPressed("leftButton"); }
};

}  // namespace engine
