/*
 * Maps two-letter language codes to language names, and the default language setting back to its
 * code, with Russian as the fallback in both directions.
 */
#include "Web/LocalizationHelper.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"

namespace game {

void LocalizationHelper::Reflect(engine::Fields& fields) {
    fields.Field("_defaultLanguage", _defaultLanguage);
}

std::string LocalizationHelper::convertLang(const std::string& key) {
    if (key == "en") {
        return "English";
    }
    if (key == "tr") {
        return "Turkish";
    }
    return "Russian";
}

std::string LocalizationHelper::GetLangYG() const {
    switch (_defaultLanguage) {
        case YandexLanguage::en:
            return "en";
        case YandexLanguage::tr:
            return "tr";
        // Leaves the switch for the shared return, which also catches a value outside the three
        // enumerators.
        case YandexLanguage::ru:
            break;
    }
    return "ru";
}

PEAKRUN_REGISTER_COMPONENT(LocalizationHelper);

}  // namespace game
