/*
 * Writes the translated word and the current level's number into a text once, at Start; nothing
 * here follows a later change of level or language.
 */
#include "UI/LevelNumberText.h"

#include <string>

#include "Infrastructure/Factory/IGameFactory.h"
#include "Infrastructure/Services/AllServices.h"
#include "StaticData/LevelStaticData.h"
#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Text.h"

namespace game {

PEAKRUN_REGISTER_COMPONENT(LevelNumberText);

void LevelNumberText::Reflect(engine::Fields& fields) {
    fields.Field("_text", _text);
}

// The factory must already hold the current level when this runs, for level 3 to give "<word> 3".
void LevelNumberText::Start() {
    IGameFactory* factory = AllServices::Container().Single<IGameFactory>();
    std::shared_ptr<LevelStaticData> level = factory != nullptr ? factory->CurrentLevel() : nullptr;
    engine::Text* text = _text.Get();
    if (text == nullptr || level == nullptr) {
        return;  // the lobby scene has no current level
    }
    text->SetText(engine::Localization::Translate("LEVEL") + " " + std::to_string(level->LevelNumber));
}

}  // namespace game
