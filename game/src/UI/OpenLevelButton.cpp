/*
 * Shared base of the buttons that open a lobby level: it listens to the engine button, shows or
 * hides itself and carries out the opening. Derived classes decide on a click whether the level
 * may open; OpenLevel takes that answer as a flag, so it can serve directly as an advert's reward.
 */
#include "UI/OpenLevelButton.h"

#include "UI/LobbyButton.h"
#include "UI/LobbyLevelList.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"

namespace game {

void OpenLevelButton::Reflect(engine::Fields& fields) {
    fields.Field("_lobbyButton", _lobbyButton);
    fields.Field("_button", _button);
    fields.Field("_canvasGroup", _canvasGroup);
    fields.Field("_nonInteractableAlpha", _nonInteractableAlpha);
}

LobbyButton* OpenLevelButton::GetLobbyButton() const {
    return _lobbyButton.Get();
}

void OpenLevelButton::Awake() {
    // A button set in the scene wins; otherwise the one on this object is used.
    if (_button.Get() == nullptr) {
        _button = GetGameObject().GetComponent<engine::Button>();
    }
    if (engine::Button* button = _button.Get()) {
        button->OnClick().Add(this, &OpenLevelButton::OnClicked);
        _listening = button;
    }
}

OpenLevelButton::~OpenLevelButton() {
    StopListening();
}

void OpenLevelButton::OnDestroy() {
    StopListening();
}

void OpenLevelButton::StopListening() {
    // Removes the listener only if the handle still gives the button subscribed to in Awake.
    if (_listening != nullptr && _button.Get() == _listening) {
        _listening->OnClick().Remove(this, &OpenLevelButton::OnClicked);
    }
    _listening = nullptr;
}

// A button that cannot be used is still shown, faded to _nonInteractableAlpha.
void OpenLevelButton::Show(bool interactable) {
    if (engine::Button* button = _button.Get()) {
        button->SetInteractable(interactable);
    }
    if (engine::CanvasGroup* group = _canvasGroup.Get()) {
        group->SetAlpha(interactable ? 1.0f : _nonInteractableAlpha);
    }
    GetGameObject().SetActive(true);
}

void OpenLevelButton::Hide() {
    GetGameObject().SetActive(false);
}

void OpenLevelButton::OpenLevel(bool open) {
    if (!open) {
        return;
    }
    LobbyButton* lobbyButton = _lobbyButton.Get();
    if (lobbyButton == nullptr) {
        return;
    }
    // The level is opened in the level list before the lobby button is told to open it.
    LobbyLevelList::Open(lobbyButton->LevelNumber());
    lobbyButton->OpenLevel();
}

}  // namespace game
