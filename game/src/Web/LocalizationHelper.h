#pragma once
// LocalizationHelper: turns the web platform's language codes into the language names the translation
// tables use. Nothing calls it in the phone build; it is the entry point of a web build's language
// report.

#include <string>

#include "Web/YandexLanguage.h"
#include "engine/core/Behaviour.h"

namespace game {

class LocalizationHelper : public engine::Behaviour {
public:
    // Not set at run time.
    std::string CurrentLanguage;

    // "ru" -> "Russian", "en" -> "English", "tr" -> "Turkish"; any other code -> "Russian".
    static std::string convertLang(const std::string& key);
    // The default language's code: "ru", "en" or "tr".
    std::string GetLangYG() const;

    void Reflect(engine::Fields& fields) override;

private:
    YandexLanguage _defaultLanguage = YandexLanguage::ru;
};

}  // namespace game
