#pragma once
// Keyboard: keys by their position on a US layout, named as in binding paths: "a".."z", "0".."9",
// "space", "enter", "tab", "escape", "backspace", "upArrow", "downArrow", "leftArrow", "rightArrow",
// "leftShift", "rightShift", "leftCtrl", "rightCtrl", "leftAlt", "rightAlt", "leftMeta", "rightMeta",
// "f1".."f12", "numpad0".."numpad9", punctuation ("minus", "equals", "comma", "period", "slash",
// ...). Aliases: "return" for "enter", "esc" for "escape", "digit1" for "1" and so on.

#include "engine/input/InputDevice.h"

namespace engine {

class Keyboard final : public InputDevice {
public:
    Keyboard() : InputDevice(InputDeviceKind::Keyboard) {}
    static Keyboard& Current();
};

}  // namespace engine
