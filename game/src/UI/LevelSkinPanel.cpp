#include "UI/LevelSkinPanel.h"

#include "Data/CompositeFormat.h"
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
    return CompositeFormat::Apply(_textTemplate,
                                  {std::to_string(_levelToGetSkin), engine::Localization::Translate(LevelKey)});
}

bool LevelSkinPanel::CanBuySkin() const {
    return SaveLoadSystem::MaxReachedLevel(0) >= _levelToGetSkin;
}

}  // namespace game
