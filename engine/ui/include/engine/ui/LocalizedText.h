#pragma once
// LocalizedText: keeps the Text on its object showing the translation of "phrase" (see
// Localization), from its first frame and again whenever the language changes. An empty phrase
// leaves the text alone.

#include <string>

#include "engine/core/Behaviour.h"

namespace engine {

class LocalizedText final : public Behaviour {
public:
    const std::string& Phrase() const { return _phrase; }
    void SetPhrase(std::string phrase);

    void Reflect(Fields& fields) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Apply();

    std::string _phrase;
    bool _subscribed = false;
};

}  // namespace engine
