#pragma once
// Localization: the translated text of a phrase name, from the table of the current language,
// "Localization/<code>.json" under the assets root: one JSON object of phrase name -> text.
//
// Languages: "ru", "en", "tr". The game sets one at start-up (--lang; by default the system
// locale's, see SystemLanguage()). Tables load on first use. A phrase the table lacks shows its
// name and is logged once per language and name; a table that cannot be read or parsed is logged
// once (naming the file) and every phrase then shows its name. LanguageChanged is raised after
// SetLanguage changes the language. Main thread only; Reset() (tests) forgets tables and language.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"

namespace engine {

class Localization {
public:
    static const std::vector<std::string>& Languages();
    static bool IsSupported(std::string_view code);
    // "ru", "en" or "tr" from LC_ALL, LC_MESSAGES or LANG ("tr_TR.UTF-8" -> "tr"); "en" otherwise.
    static std::string SystemLanguage();

    static const std::string& Language();
    // False (logged, nothing changes) for an unsupported code.
    static bool SetLanguage(std::string_view code);
    static Event<>& LanguageChanged();

    static std::string Translate(std::string_view phraseName);
    static bool HasPhrase(std::string_view phraseName);

    static void Reset();
};

}  // namespace engine
