#pragma once
// GamePanelCloser: hides the in-game panel while the lobby panel is open. When created it
// subscribes to _lobbyPanel's OnOpen (deactivates _panel) and OnClose (activates _panel); it
// removes both when destroyed. Fields: "_panel" (the in-game panel object), "_lobbyPanel" (a Panel).

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class Panel;

class GamePanelCloser : public engine::Behaviour {
public:
    void Reflect(engine::Fields& fields) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void HideGamePanel();
    void ShowGamePanel();

    engine::Ref<engine::GameObject> _panel;
    engine::Ref<Panel> _lobbyPanel;
    Panel* _subscribed = nullptr;
};

}  // namespace game
