#pragma once
// PhrasesService: IPhrasesService over the bots' phrase list. Phrases are drawn at random from a
// working copy and taken out of it; when one phrase or none is left the copy is refilled, so within
// a cycle nothing repeats. Every new nickname gets a random bright colour (saturation and value
// 0.5..1) and keeps it for the whole run. Lives for the whole run; nothing of it is saved.

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "NPC/IPhrasesService.h"

namespace game {

class GetNextStringList;

class PhrasesService final : public IPhrasesService {
public:
    explicit PhrasesService(std::shared_ptr<GetNextStringList> phrases);

    std::string GetNextPhrase() override;
    void SayPhrase(const std::string& nickname, const std::string& phrase) override;
    engine::Event<PhraseInformation>& PhraseSaid() override { return _phraseSaid; }

    void SaveColor(const std::string& nickname, engine::Color color);
    static engine::Color GetRandomColor();
    // The colour a nickname has been given, if it has spoken yet.
    const engine::Color* ColorOf(const std::string& nickname) const;
    std::size_t PhrasesLeftInCycle() const { return _currentPhrasesList.size(); }

private:
    std::shared_ptr<GetNextStringList> _phrases;
    std::vector<std::string> _currentPhrasesList;
    engine::Event<PhraseInformation> _phraseSaid;
    std::unordered_map<std::string, engine::Color> _nicknamesColor;
};

}  // namespace game
