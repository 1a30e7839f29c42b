#include "Audio/Core/AppFocusHandle.h"

#include "engine/core/Application.h"

namespace game {

void AppFocusHandle::Initialize() {
    if (_isInitialize) {
        return;
    }
    _isInitialize = true;
    // On the desktop the window is the host: its focus reaches us through the engine's Application.
    _hostToken = engine::Application::FocusChanged().Add([](bool focused) {
        if (focused) {
            Focus();
        } else {
            UnFocus();
        }
    });
}

void AppFocusHandle::Focus() {
    OnFocus.Invoke();
}

void AppFocusHandle::UnFocus() {
    OnUnfocus.Invoke();
}

void AppFocusHandle::Reset() {
    if (_hostToken != 0) {
        engine::Application::FocusChanged().Remove(_hostToken);
        _hostToken = 0;
    }
    _isInitialize = false;
}

}  // namespace game
