#pragma once
// HUD: the root component of the in-level user interface, created by the factory for every level.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

class HUD : public engine::Behaviour {
public:
    // Shows the timer display when `useTimer` is true, hides it otherwise.
    void Initialize(bool useTimer);

    engine::GameObject* Timer() const { return _timer.Get(); }

    // The in-game panel (on-screen controls, counters) is hidden while a cutscene plays.
    void HideGamePanel();
    void ShowGamePanel();
    engine::GameObject* GamePanel() const { return _gamePanel.Get(); }

    void Reflect(engine::Fields& fields) override;

private:
    // The object holding the level timer display.
    engine::Ref<engine::GameObject> _timer;
    engine::Ref<engine::GameObject> _gamePanel;
};

}  // namespace game
