#pragma once
// The gamepad control named by an on-screen control's path ("<Gamepad>/leftStick" -> "leftStick"),
// or "" (logged once, naming the object) when the path names none.

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"

namespace engine {

inline std::string GamepadControlOf(const std::string& path, const GameObject& object, bool& reported) {
    constexpr std::string_view prefix = "<Gamepad>/";
    if (path.rfind(prefix, 0) == 0 && path.size() > prefix.size()) {
        return path.substr(prefix.size());
    }
    if (!reported) {
        Debug::LogError("on-screen control on \"" + object.Name() + "\": controlPath \"" + path +
                        "\" is not a gamepad control; it feeds nothing");
        reported = true;
    }
    return {};
}

}  // namespace engine
