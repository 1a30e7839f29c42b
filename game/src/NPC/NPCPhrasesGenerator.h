#pragma once
// NPCPhrasesGenerator: makes its bot speak. Once initialised with the bot's nickname it waits a time
// drawn from _startPhraseDelayBordersInSeconds, then says a phrase from the phrase service into the
// chat every _phraseTimeBordersInSeconds (drawn anew each time), on game time. The routine runs on the
// game's routine runner: a bot hidden at the finish keeps speaking; it ends when the bot is destroyed.

#include <string>

#include "NPC/IPhrase.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector2.h"

namespace game {

class IPhrasesService;

class NPCPhrasesGenerator : public engine::Behaviour, public IPhrase {
public:
    void Initialize(std::string nickname);
    // Says the next phrase of the service under this bot's nickname (nothing when there is none).
    void SayNextPhrase();

    engine::Event<std::string>& PhraseSaid() override { return _phraseSaid; }
    const std::string& Nickname() const { return _nickname; }

    void Reflect(engine::Fields& fields) override;

protected:
    void OnDestroy() override;

private:
    static engine::Routine Speak(engine::Ref<NPCPhrasesGenerator> self);

    engine::Vector2 _startPhraseDelayBordersInSeconds{3.0f, 8.0f};
    engine::Vector2 _phraseTimeBordersInSeconds{10.0f, 50.0f};
    std::string _nickname;
    engine::Event<std::string> _phraseSaid;
    engine::Coroutine _phraseCoroutine;
};

}  // namespace game
