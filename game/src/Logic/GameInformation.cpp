#include "Logic/GameInformation.h"

namespace game {

void GameInformation::LoadScene() {
    if (BeforeSceneLoaded.HasSubscribers()) {
        BeforeSceneLoaded.Invoke();
    }
}

void GameInformation::LockCursor(bool locked) {
    // The window layer reads the lock when it draws the pointer; headless runs only keep the state.
    _cursorLocked = locked;
}

void GameInformation::Reset() {
    GameContinue = false;
    BeforeSceneLoaded.Clear();
    LastNotificationTime = 0.0f;
    _isMobile = true;
    _cursorLocked = false;
}

}  // namespace game
