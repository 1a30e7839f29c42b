/*
 * Picks one of two reflected strings by GameInformation::IsMobile() and writes it once, in
 * Start(), so later changes to either string are not shown. With _text unset it does nothing.
 */
#include "UI/TextChangerOnPlatform.h"

#include "Logic/GameInformation.h"
#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Text.h"

namespace game {

PEAKRUN_REGISTER_COMPONENT(TextChangerOnPlatform);

void TextChangerOnPlatform::Reflect(engine::Fields& fields) {
    Behaviour::Reflect(fields);
    fields.Field("_text", _text);
    fields.Field("_androidText", _androidText);
    fields.Field("_pcText", _pcText);
}

void TextChangerOnPlatform::Start() {
    if (engine::Text* text = _text.Get()) {
        text->SetText(GameInformation::IsMobile() ? _androidText : _pcText);
    }
}

}  // namespace game
