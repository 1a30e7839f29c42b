#pragma once
// GameInformation: game-wide values that outlive scenes. Static; main thread only.

#include "engine/core/Event.h"

namespace game {

class GameInformation {
public:
    // Set at every level load: true when the scene just loaded has the same build index as the one the
    // previous level load loaded (a level played again), false otherwise.
    static inline bool GameContinue = false;
    // Raised at the start of every level load, before the curtain starts to close.
    static inline engine::Event<> BeforeSceneLoaded;
    // Game time (seconds) of the last shop notification, kept across scenes.
    static inline float LastNotificationTime = 0.0f;

    // True in the phone build. The launcher says which platform this run plays as.
    static bool IsMobile() { return _isMobile; }
    static void SetPlatformIsMobile(bool isMobile) { _isMobile = isMobile; }

    // Raises BeforeSceneLoaded when anyone listens.
    static void LoadScene();

    // Locks the pointer to the window and hides it (true), or frees and shows it (false).
    static void LockCursor(bool locked);
    static bool IsCursorLocked() { return _cursorLocked; }
    static bool IsCursorVisible() { return !_cursorLocked; }

    // Back to the values a fresh run starts with, subscribers dropped (a second boot in one process).
    static void Reset();

private:
    static inline bool _isMobile = true;
    static inline bool _cursorLocked = false;
};

}  // namespace game
