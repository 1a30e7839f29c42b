/*
 * Turns phrase names into text in the current language, with one JSON table per language. All
 * state sits in one function-local static. Translate and HasPhrase go through Table, which reads a
 * language's file on first use and keeps the result. SetLanguage switches the language and then
 * tells subscribers, who are expected to translate again.
 */
#include "engine/ui/Localization.h"

#include <cstdlib>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/core/Assets.h"
#include "engine/core/Debug.h"
#include "engine/ui/Utf8.h"

namespace engine {

namespace {

struct State {
    std::string Language = "en";
    // Language code to phrase table; std::less<> lets a phrase be looked up by string_view without
    // building a string.
    std::map<std::string, std::map<std::string, std::string, std::less<>>> Tables;
    std::set<std::string> Reported;  // "<lang>/<phrase>"
    Event<> Changed;
};

State& TheState() {
    static State state;
    return state;
}

const std::map<std::string, std::string, std::less<>>& Table(const std::string& language) {
    State& state = TheState();
    if (auto found = state.Tables.find(language); found != state.Tables.end()) {
        return found->second;
    }
    // The empty table is stored before the file is read, so a missing or broken file is reported
    // once and not read again until Reset. References to it stay good while other languages load,
    // as map nodes do not move.
    auto& table = state.Tables[language];
    const std::string file = "Localization/" + language + ".json";
    std::string text;
    std::string error;
    if (!Assets::ReadText(file, text, error)) {
        Debug::LogError("Localization: " + error + "; phrases show their names");
        return table;
    }
    try {
        const nlohmann::json json = nlohmann::json::parse(text);
        if (!json.is_object()) {
            Debug::LogError("Localization: " + file + " is not an object of phrase name -> text; phrases show their names");
            return table;
        }
        for (const auto& [name, value] : json.items()) {
            if (!value.is_string()) {
                Debug::LogError("Localization: " + file + ": phrase \"" + name + "\" is not a string; skipped");
                continue;
            }
            // Sanitized on loading, so Translate can return the stored text as it is.
            table[name] = utf8::Sanitize(value.get<std::string>());
        }
    } catch (const nlohmann::json::exception& e) {
        Debug::LogError("Localization: " + file + ": " + e.what() + "; phrases show their names");
    }
    return table;
}

}  // namespace

const std::vector<std::string>& Localization::Languages() {
    static const std::vector<std::string> languages{"ru", "en", "tr"};
    return languages;
}

bool Localization::IsSupported(std::string_view code) {
    for (const std::string& language : Languages()) {
        if (language == code) {
            return true;
        }
    }
    return false;
}

// The first variable that is set and not empty decides, even when its language is unsupported.
// "tr_TR.UTF-8" gives "tr"; "de_DE" gives "en" without looking at the later variables, and so does
// "C".
std::string Localization::SystemLanguage() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value == nullptr || *value == '\0') {
            continue;
        }
        std::string code(value, std::min<std::size_t>(2, std::char_traits<char>::length(value)));
        for (char& c : code) {
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
        return IsSupported(code) ? code : "en";
    }
    return "en";
}

const std::string& Localization::Language() {
    return TheState().Language;
}

bool Localization::SetLanguage(std::string_view code) {
    if (!IsSupported(code)) {
        Debug::LogError("Localization: unknown language \"" + std::string(code) + "\"; keeping " + TheState().Language);
        return false;
    }
    State& state = TheState();
    // Choosing the current language again succeeds without an event.
    if (state.Language == code) {
        return true;
    }
    // Stored before the event, so subscribers that call Translate already read the new table.
    state.Language = std::string(code);
    if (state.Changed.HasSubscribers()) {
        state.Changed.Invoke();
    }
    return true;
}

Event<>& Localization::LanguageChanged() {
    return TheState().Changed;
}

// Unlike Translate, does not report a missing phrase, though it may load the table.
bool Localization::HasPhrase(std::string_view phraseName) {
    const auto& table = Table(TheState().Language);
    return table.find(phraseName) != table.end();
}

std::string Localization::Translate(std::string_view phraseName) {
    State& state = TheState();
    const auto& table = Table(state.Language);
    if (auto found = table.find(phraseName); found != table.end()) {
        return found->second;
    }
    const std::string key = state.Language + "/" + std::string(phraseName);
    // insert tells whether the pair is new, so a phrase drawn again and again is logged once per
    // language.
    if (state.Reported.insert(key).second) {
        Debug::LogError("Localization: no phrase \"" + std::string(phraseName) + "\" in " + state.Language +
                        "; showing its name");
    }
    return std::string(phraseName);
}

// Subscribers are dropped along with the tables, so those added before hear no later change;
// tables are read from their files again on next use.
void Localization::Reset() {
    State& state = TheState();
    state.Language = "en";
    state.Tables.clear();
    state.Reported.clear();
    state.Changed.Clear();
}

}  // namespace engine
