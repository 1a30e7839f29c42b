/*
 * Keeps the Text on the same object showing the translation of a phrase, applied at start, when
 * the phrase is set and whenever the language changes.
 */
#include "engine/ui/LocalizedText.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Text.h"

namespace engine {

PEAKRUN_REGISTER_COMPONENT(LocalizedText);

void LocalizedText::Reflect(Fields& fields) {
    Behaviour::Reflect(fields);
    fields.Field("phrase", _phrase);
}

void LocalizedText::SetPhrase(std::string phrase) {
    _phrase = std::move(phrase);
    Apply();
}

void LocalizedText::Start() {
    Localization::LanguageChanged().Add(this, &LocalizedText::Apply);
    // Remembered so OnDestroy removes the subscription only if Start added it.
    _subscribed = true;
    Apply();
}

void LocalizedText::OnDestroy() {
    if (_subscribed) {
        Localization::LanguageChanged().Remove(this, &LocalizedText::Apply);
        _subscribed = false;
    }
}

void LocalizedText::Apply() {
    // Without a phrase the Text keeps whatever it already shows.
    if (_phrase.empty()) {
        return;
    }
    if (Text* text = GetComponent<Text>()) {
        text->SetText(Localization::Translate(_phrase));
    }
}

}  // namespace engine
