#pragma once
// IPhrasesService: the chat. Hands out bot phrases without repeats and announces every line said,
// by a bot or by the player, with the speaker's nickname colour (one colour per nickname for the run).

#include <string>

#include "Infrastructure/Services/IService.h"
#include "NPC/PhraseInformation.h"
#include "engine/core/Event.h"

namespace game {

class IPhrasesService : public IService {
public:
    // The next phrase for a bot to say; empty when the phrase list is empty.
    virtual std::string GetNextPhrase() = 0;
    virtual void SayPhrase(const std::string& nickname, const std::string& phrase) = 0;
    virtual engine::Event<PhraseInformation>& PhraseSaid() = 0;
};

}  // namespace game
