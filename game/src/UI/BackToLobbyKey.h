#pragma once
// BackToLobbyKey: on a level, the swap-lobby-panel input (Escape, Tab, the gamepad's Start) takes the
// player back to the lobby scene, as the phone's Lobby button does; the lobby panel itself lives in
// the lobby. Ignored while an advert has paused the game; the input service is off during a
// cutscene and while the chat is typed in, so the key does nothing then either.

#include "engine/core/Behaviour.h"

namespace game {

class IInputService;

class BackToLobbyKey : public engine::Behaviour {
public:
    ~BackToLobbyKey() override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnSwapLobbyPanel();
    void Unsubscribe();

    IInputService* _inputService = nullptr;
    bool _leaving = false;
};

}  // namespace game
