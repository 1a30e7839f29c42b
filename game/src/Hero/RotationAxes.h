#pragma once
// RotationAxes: which look axes MouseLook applies. Stored in content as its number.

namespace game {

enum class RotationAxes {
    MouseXAndY = 0,
    MouseX = 1,
    MouseY = 2,
};

}  // namespace game
