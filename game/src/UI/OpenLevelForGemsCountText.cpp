/*
 * Writes a lobby button's gem cost into a text label once, in Start; a cost that changes later is
 * not picked up here.
 */
#include "UI/OpenLevelForGemsCountText.h"

#include <string>

#include "UI/LobbyButton.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Text.h"

namespace game {

PEAKRUN_REGISTER_COMPONENT(OpenLevelForGemsCountText);

void OpenLevelForGemsCountText::Reflect(engine::Fields& fields) {
    fields.Field("_text", _text);
    fields.Field("_lobbyButton", _lobbyButton);
}

void OpenLevelForGemsCountText::Start() {
    engine::Text* text = _text.Get() != nullptr ? _text.Get() : GetGameObject().GetComponent<engine::Text>();
    // With no text or no lobby button, the label keeps whatever it already shows.
    if (text != nullptr && _lobbyButton.Get() != nullptr) {
        text->SetText(std::to_string(_lobbyButton.Get()->GemsCost()));
    }
}

}  // namespace game
