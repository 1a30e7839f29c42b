/*
 * Runs a timed loop that takes phrases from the phrase service and passes each on twice: to the
 * service for the chat, and to this bot's own PhraseSaid listeners. Initialize starts the loop and
 * OnDestroy stops it.
 */
#include "NPC/NPCPhrasesGenerator.h"

#include "Infrastructure/Services/AllServices.h"
#include "Infrastructure/Services/ICoroutineRunner.h"
#include "NPC/IPhrasesService.h"
#include "engine/core/Fields.h"
#include "engine/core/Random.h"
#include "engine/core/TypeRegistry.h"

namespace game {

void NPCPhrasesGenerator::Reflect(engine::Fields& fields) {
    fields.Field("_startPhraseDelayBordersInSeconds", _startPhraseDelayBordersInSeconds);
    fields.Field("_phraseTimeBordersInSeconds", _phraseTimeBordersInSeconds);
}

void NPCPhrasesGenerator::Initialize(std::string nickname) {
    // Stored before the routine starts, since SayNextPhrase speaks under this name.
    _nickname = std::move(nickname);
    if (ICoroutineRunner* runner = AllServices::Container().Single<ICoroutineRunner>()) {
        _phraseCoroutine = runner->StartCoroutine(Speak(engine::Ref<NPCPhrasesGenerator>(this)));
    }
}

// Holds a Ref, not this, as the bot can be destroyed during a wait. The loop condition fetches the
// pointer again after each one, so a destroyed bot says nothing more.
engine::Routine NPCPhrasesGenerator::Speak(engine::Ref<NPCPhrasesGenerator> self) {
    NPCPhrasesGenerator* bot = self.Get();
    if (bot == nullptr) {
        co_return;
    }
    co_await engine::Seconds(
        engine::Random::Range(bot->_startPhraseDelayBordersInSeconds.x, bot->_startPhraseDelayBordersInSeconds.y));
    while ((bot = self.Get()) != nullptr) {
        bot->SayNextPhrase();
        co_await engine::Seconds(
            engine::Random::Range(bot->_phraseTimeBordersInSeconds.x, bot->_phraseTimeBordersInSeconds.y));
    }
}

// Does nothing without a phrase service. Taking a phrase uses it up in the service's current
// round, so it is fetched once and the same text goes to both the chat and the listeners.
void NPCPhrasesGenerator::SayNextPhrase() {
    IPhrasesService* phrases = AllServices::Container().Single<IPhrasesService>();
    if (phrases == nullptr) {
        return;
    }
    const std::string phrase = phrases->GetNextPhrase();
    if (phrase.empty()) {
        return;  // an empty phrase list gives the bot nothing to say
    }
    phrases->SayPhrase(_nickname, phrase);
    _phraseSaid.Invoke(phrase);
}

void NPCPhrasesGenerator::OnDestroy() {
    // The handle is valid only if Initialize found a runner; it is cleared after the stop.
    if (_phraseCoroutine.IsValid()) {
        if (ICoroutineRunner* runner = AllServices::Container().Single<ICoroutineRunner>()) {
            runner->StopCoroutine(_phraseCoroutine);
        }
        _phraseCoroutine = {};
    }
}

PEAKRUN_REGISTER_COMPONENT(NPCPhrasesGenerator);

}  // namespace game
