/*
 * Shows a speaker's phrases in a panel for a limited time. Awake finds the speaker and subscribes;
 * each phrase then sets the text and starts a Show routine, which turns the panel on, waits and
 * turns it off. At most one such routine is kept, in _showRoutine, so a new phrase or OnDestroy
 * can stop it.
 */
#include "NPC/PhrasePanel.h"

#include "Infrastructure/Services/AllServices.h"
#include "Infrastructure/Services/ICoroutineRunner.h"
#include "Data/PlayerText.h"
#include "NPC/IPhrase.h"
#include "engine/core/Debug.h"
#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Text.h"

namespace game {

void PhrasePanel::Reflect(engine::Fields& fields) {
    fields.Field("_showTimeInSeconds", _showTimeInSeconds);
    fields.Field("_panel", _panel);
    fields.Field("_text", _textElement);
    fields.Field("_phrase", _phrase);
}

void PhrasePanel::Awake() {
    engine::GameObject* speaker = _phrase.Get();
    // _phrase refers to a whole object, so the speaker is looked up among its components.
    IPhrase* phrase = speaker != nullptr ? speaker->GetComponent<IPhrase>() : nullptr;
    if (phrase == nullptr) {
        // The same message the scene editor gives when the reference is not a speaker.
        engine::Debug::LogError("PhrasePanel on '" + GetGameObject().Name() +
                                "': iPhrase need to be iPhrase realization");
        _phrase = nullptr;
        return;
    }
    // Remembered so that OnDestroy can unsubscribe from this very speaker; it stays null when none
    // was found.
    _iPhrase = phrase;
    phrase->PhraseSaid().Add(this, &PhrasePanel::OnPhraseSaid);
}

void PhrasePanel::OnDestroy() {
    if (IPhrase* phrase = _iPhrase.Get()) {
        phrase->PhraseSaid().Remove(this, &PhrasePanel::OnPhraseSaid);
    }
    if (_showRoutine.IsValid()) {
        if (ICoroutineRunner* runner = AllServices::Container().Single<ICoroutineRunner>()) {
            runner->StopCoroutine(_showRoutine);
        }
        _showRoutine = {};
    }
}

void PhrasePanel::OnPhraseSaid(std::string phrase) {
    _text = std::move(phrase);
    if (engine::Text* shown = _textElement.Get()) {
        // _text keeps the phrase as it was said; only the copy on screen is escaped, so that
        // markup in a phrase is not taken as formatting.
        shown->SetText(PlayerText::EscapeRichText(_text));
    }
    ICoroutineRunner* runner = AllServices::Container().Single<ICoroutineRunner>();
    if (runner == nullptr) {
        // Without a runner the text is updated, but the panel is neither shown nor hidden.
        return;
    }
    if (_showRoutine.IsValid()) {
        // The old timer must go first, or it would hide the new phrase early. With 6 s of showing
        // and phrases at 0 s and 4 s, the panel closes at 10 s, not at 6 s.
        runner->StopCoroutine(_showRoutine);
    }
    _showRoutine = runner->StartCoroutine(Show(engine::Ref<PhrasePanel>(this)));
}

engine::Routine PhrasePanel::Show(engine::Ref<PhrasePanel> self) {
    PhrasePanel* panel = self.Get();
    if (panel == nullptr) {
        co_return;
    }
    if (engine::GameObject* shown = panel->_panel.Get()) {
        shown->SetActive(true);
    }
    co_await engine::Seconds(panel->_showTimeInSeconds);
    // The panel may have been destroyed during the wait, so the pointer is fetched again before
    // use.
    if ((panel = self.Get()) == nullptr) {
        co_return;
    }
    if (engine::GameObject* shown = panel->_panel.Get()) {
        shown->SetActive(false);
    }
    // The routine is at its end, so the handle is dropped and the next phrase has nothing to stop.
    panel->_showRoutine = {};
}

bool PhrasePanel::IsShowing() const {
    const engine::GameObject* shown = _panel.Get();
    return shown != nullptr && shown->ActiveSelf();
}

PEAKRUN_REGISTER_COMPONENT(PhrasePanel);

}  // namespace game
