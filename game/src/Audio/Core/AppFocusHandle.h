#pragma once
// AppFocusHandle: where the host reports that the game gained or lost the player's focus. On the
// desktop the window's focus (engine::Application::FocusChanged, followed from Initialize on) calls
// Focus() and UnFocus(); a phone build gets no reports.
// Main thread only; the events are raised only when someone listens.

#include "engine/core/Event.h"

namespace game {

class AppFocusHandle {
public:
    static inline engine::Event<> OnFocus;
    static inline engine::Event<> OnUnfocus;

    // Once per run, after the first scene has loaded; later calls do nothing.
    static void Initialize();
    static bool IsInitialized() { return _isInitialize; }
    static void Focus();
    static void UnFocus();
    // Forgets the initialisation and stops following the host (a new run in the same process: tests).
    static void Reset();

private:
    static inline bool _isInitialize = false;
    static inline engine::EventToken _hostToken = 0;
};

}  // namespace game
