/*
 * Deals out phrases at random from a working copy of the list and announces spoken lines with a
 * colour per nickname. GetNextPhrase only picks a phrase; nothing is announced until the caller
 * hands it to SayPhrase.
 */
#include "NPC/PhrasesService.h"

#include "StaticData/GetNextStringList.h"
#include "engine/core/Random.h"

namespace game {

PhrasesService::PhrasesService(std::shared_ptr<GetNextStringList> phrases) : _phrases(std::move(phrases)) {
    if (_phrases != nullptr) {
        _currentPhrasesList = _phrases->List;
    }
}

std::string PhrasesService::GetNextPhrase() {
    // Refills while one phrase is still left: of three, two are dealt, then the next call starts
    // again from all three. A list of one is refilled on each call and gives the same phrase every
    // time.
    if (_currentPhrasesList.size() <= 1 && _phrases != nullptr) {
        _currentPhrasesList = _phrases->List;
    }
    if (_currentPhrasesList.empty()) {
        return {};  // nothing to say
    }
    const int last = static_cast<int>(_currentPhrasesList.size()) - 1;
    // The integer Range leaves out its upper bound, hence last + 1: three phrases give an index of
    // 0 to 2.
    const auto index = static_cast<std::size_t>(engine::Random::Range(0, last + 1));
    std::string phrase = std::move(_currentPhrasesList[index]);
    _currentPhrasesList.erase(_currentPhrasesList.begin() + static_cast<std::ptrdiff_t>(index));
    return phrase;
}

void PhrasesService::SayPhrase(const std::string& nickname, const std::string& phrase) {
    auto found = _nicknamesColor.find(nickname);
    if (found == _nicknamesColor.end()) {
        // The colour is drawn at a nickname's first line, even with no subscribers, and is reused
        // from then on.
        SaveColor(nickname, GetRandomColor());
        found = _nicknamesColor.find(nickname);
    }
    if (_phraseSaid.HasSubscribers()) {
        _phraseSaid.Invoke(PhraseInformation(nickname, phrase, found->second));
    }
}

void PhrasesService::SaveColor(const std::string& nickname, engine::Color color) {
    _nicknamesColor[nickname] = color;
}

engine::Color PhrasesService::GetRandomColor() {
    const float hue = engine::Random::Range(0.0f, 1.0f);
    // Saturation and value start at one half, which keeps out greys and very dark colours.
    const float saturation = engine::Random::Range(0.5f, 1.0f);
    const float value = engine::Random::Range(0.5f, 1.0f);
    engine::Color color = engine::Color::HSVToRGB(hue, saturation, value);
    color.a = 1.0f;
    return color;
}

// Null for a nickname that has not spoken yet; otherwise the pointer leads into the service's own
// map, so don't keep it beyond the service's life.
const engine::Color* PhrasesService::ColorOf(const std::string& nickname) const {
    const auto found = _nicknamesColor.find(nickname);
    return found != _nicknamesColor.end() ? &found->second : nullptr;
}

}  // namespace game
