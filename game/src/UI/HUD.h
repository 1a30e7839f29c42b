#pragma once
// HUD: the root component of the in-level user interface, created by the factory for every level
// from the "HUD" template.
//
// Initialize(useTimer) shows _timer when useTimer is true and hides it otherwise (the level's
// UseTimer). ShowGamePanel() / HideGamePanel() show or hide _ui, the in-game controls and displays
// (cutscenes hide them while they play). On desktop the cursor follows the in-game panel: locked
// and hidden when the panel appears (play, mouse look), free and visible when it goes (a menu is
// open); only changes are applied, so what others set in between (adverts) stands.
// Fields: "_ui", "_timer".

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

class HUD : public engine::Behaviour {
public:
    void Initialize(bool useTimer);

    engine::GameObject* Timer() const { return _timer.Get(); }

    void HideGamePanel();
    void ShowGamePanel();
    engine::GameObject* GamePanel() const { return _ui.Get(); }

    void Reflect(engine::Fields& fields) override;

protected:
    void LateUpdate() override;

private:
    engine::Ref<engine::GameObject> _ui;
    engine::Ref<engine::GameObject> _timer;
    int _lastPanelShown = -1;  // -1 before the first frame
};

}  // namespace game
