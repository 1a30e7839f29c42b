/*
 * Ties the panel's opening and closing to the clicks of two buttons. Awake subscribes and
 * remembers which buttons it used, Start may open the panel at once, and OnDestroy undoes the
 * subscriptions through Unsubscribe.
 */
#include "UI/MobilePanel.h"

#include "Logic/GameInformation.h"
#include "UI/ContinueButton.h"
#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"

namespace game {

PEAKRUN_REGISTER_COMPONENT(MobilePanel);

void MobilePanel::Reflect(engine::Fields& fields) {
    Panel::Reflect(fields);
    fields.Field("_continueButton", _continueButton);
    fields.Field("_goToLobbyButton", _goToLobbyButton);
}

bool MobilePanel::IsMobile() const {
    return GameInformation::IsMobile();
}

void MobilePanel::Awake() {
    // Either button may be absent; the other one is still connected.
    if (ContinueButton* button = _continueButton.Get()) {
        button->ButtonClick().Add(this, &MobilePanel::OpenPanel);
        _subscribedContinue = button;
    }
    if (ButtonMonoBehaivour* button = _goToLobbyButton.Get()) {
        button->ButtonClick().Add(this, &MobilePanel::ClosePanel);
        _subscribedLobby = button;
    }
}

void MobilePanel::Start() {
    if (GameInformation::GameContinue) {
        Open();
    }
}

void MobilePanel::OnDestroy() {
    Unsubscribe();
}

void MobilePanel::Unsubscribe() {
    // Each button is checked against its handle before use, because it may have been destroyed
    // before this panel. Both pointers are then cleared, so a repeated call removes nothing.
    if (_subscribedContinue != nullptr && _continueButton.Get() == _subscribedContinue) {
        _subscribedContinue->ButtonClick().Remove(this, &MobilePanel::OpenPanel);
    }
    if (_subscribedLobby != nullptr && _goToLobbyButton.Get() == _subscribedLobby) {
        _subscribedLobby->ButtonClick().Remove(this, &MobilePanel::ClosePanel);
    }
    _subscribedContinue = nullptr;
    _subscribedLobby = nullptr;
}

}  // namespace game
