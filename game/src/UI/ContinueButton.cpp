/*
 * Adds closing the lobby to the base class's click handling, which owns the subscription.
 */
#include "UI/ContinueButton.h"

#include "UI/Panel.h"
#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"

namespace game {

PEAKRUN_REGISTER_COMPONENT(ContinueButton);

void ContinueButton::Reflect(engine::Fields& fields) {
    ButtonMonoBehaivour::Reflect(fields);
    fields.Field("_lobbyPanel", _lobbyPanel);
}

void ContinueButton::OnButtonClick() {
    if (Panel* lobby = _lobbyPanel.Get()) {
        lobby->Open(false);
    }
    // Raised last, after the lobby was told to close, and even without a panel.
    RaiseButtonClick();
}

}  // namespace game
