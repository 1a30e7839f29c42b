#include "Logic/GameInformation.h"

#include "engine/input/Cursor.h"

namespace game {

void GameInformation::LoadScene() {
    if (BeforeSceneLoaded.HasSubscribers()) {
        BeforeSceneLoaded.Invoke();
    }
}

void GameInformation::LockCursor(bool locked) {
    // The window applies the engine's cursor state every frame; headless runs only keep it.
    _cursorLocked = locked;
    engine::Cursor::SetLocked(locked);
    engine::Cursor::SetVisible(!locked);
}

void GameInformation::Reset() {
    GameContinue = false;
    BeforeSceneLoaded.Clear();
    LastNotificationTime = 0.0f;
    _isMobile = true;
    _cursorLocked = false;
    engine::Cursor::Reset();
}

}  // namespace game
