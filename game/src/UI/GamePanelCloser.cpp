/*
 * Mirrors the lobby panel's open and close events onto the active flag of the game panel. The
 * handlers are added in Awake and taken off in OnDestroy, with _subscribed remembering which Panel
 * received them.
 */
#include "UI/GamePanelCloser.h"

#include "UI/Panel.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

namespace game {

PEAKRUN_REGISTER_COMPONENT(GamePanelCloser);

void GamePanelCloser::Reflect(engine::Fields& fields) {
    Behaviour::Reflect(fields);
    fields.Field("_panel", _panel);
    fields.Field("_lobbyPanel", _lobbyPanel);
}

void GamePanelCloser::Awake() {
    if (Panel* lobby = _lobbyPanel.Get()) {
        lobby->OnOpen().Add(this, &GamePanelCloser::HideGamePanel);
        lobby->OnClose().Add(this, &GamePanelCloser::ShowGamePanel);
        _subscribed = lobby;
    }
}

void GamePanelCloser::OnDestroy() {
    // The raw pointer is only compared until the handle yields the same Panel. If the handle gives
    // null or another Panel, _subscribed is not dereferenced and no handler is removed.
    if (_subscribed != nullptr && _lobbyPanel.Get() == _subscribed) {
        _subscribed->OnOpen().Remove(this, &GamePanelCloser::HideGamePanel);
        _subscribed->OnClose().Remove(this, &GamePanelCloser::ShowGamePanel);
    }
    _subscribed = nullptr;
}

void GamePanelCloser::HideGamePanel() {
    if (engine::GameObject* panel = _panel.Get()) {
        panel->SetActive(false);
    }
}

void GamePanelCloser::ShowGamePanel() {
    if (engine::GameObject* panel = _panel.Get()) {
        panel->SetActive(true);
    }
}

}  // namespace game
