#pragma once
// ContinueButton: on click closes _lobbyPanel (Open(false)), then raises ButtonClick (which opens
// the touch-control panel). Field: "_lobbyPanel" — the lobby's panel (a LobbyPanel, or any Panel).

#include "UI/ButtonMonoBehaivour.h"

namespace game {

class Panel;

class ContinueButton : public ButtonMonoBehaivour {
public:
    void OnButtonClick() override;
    void Reflect(engine::Fields& fields) override;

private:
    engine::Ref<Panel> _lobbyPanel;
};

}  // namespace game
