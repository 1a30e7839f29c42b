#pragma once
// PhrasePanel: the speech bubble over a bot. Each phrase its speaker (the IPhrase on `_phrase`) says is
// shown for _showTimeInSeconds of game time; a new phrase replaces the text and restarts the time.

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Text;
}

namespace game {

class IPhrase;

class PhrasePanel : public engine::Behaviour {
public:
    void OnPhraseSaid(std::string phrase);

    const std::string& Text() const { return _text; }
    bool IsShowing() const;

    void Reflect(engine::Fields& fields) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static engine::Routine Show(engine::Ref<PhrasePanel> self);

    float _showTimeInSeconds = 6.0f;
    engine::Ref<engine::GameObject> _panel;
    engine::Ref<engine::Text> _textElement;
    engine::Ref<engine::GameObject> _phrase;
    engine::Ref<IPhrase> _iPhrase;
    std::string _text;
    engine::Coroutine _showRoutine;
};

}  // namespace game
