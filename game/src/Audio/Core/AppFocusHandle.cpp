#include "Audio/Core/AppFocusHandle.h"

namespace game {

void AppFocusHandle::Initialize() {
    // Focus reports need no set-up here: the host (the desktop window) calls Focus and UnFocus.
    _isInitialize = true;
}

void AppFocusHandle::Focus() {
    OnFocus.Invoke();
}

void AppFocusHandle::UnFocus() {
    OnUnfocus.Invoke();
}

}  // namespace game
