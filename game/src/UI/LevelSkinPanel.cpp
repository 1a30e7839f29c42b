#include "UI/LevelSkinPanel.h"

#include "Logic/CompositeFormat.h"
#include "Logic/SaveLoadSystem.h"
#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Localization.h"

namespace game {

PEAKRUN_REGISTER_COMPONENT(LevelSkinPanel);

void LevelSkinPanel::Reflect(engine::Fields& fields) {
    SkinPanel::Reflect(fields);
    fields.Field("_textTemplate", _textTemplate);
    fields.Field("_levelToGetSkin", _levelToGetSkin);
}

std::string LevelSkinPanel::SkinText() const {
    // The template's {1} is the translated word, which the number formatter cannot take: it goes in as
    // literal text (its braces doubled) before the level number is filled in.
    std::string word;
    for (char c : engine::Localization::Translate(LevelKey)) {
        word += c;
        if (c == '{' || c == '}') {
            word += c;
        }
    }
    std::string format = _textTemplate;
    for (std::size_t at = format.find("{1}"); at != std::string::npos; at = format.find("{1}", at + word.size())) {
        format.replace(at, 3, word);
    }
    return CompositeFormat::Format(format, {_levelToGetSkin});
}

bool LevelSkinPanel::CanBuySkin() const {
    return SaveLoadSystem::MaxReachedLevel(0) >= _levelToGetSkin;
}

}  // namespace game
