#pragma once
// GoToNextPointButton: the skip offer's button. A click, or the _keyToReload key pressed on a
// keyboard, asks MoveHeroToNextSavePoint for the skip (a rewarded advert) and raises OnMoved at once,
// when the advert is asked for, not when it has been watched.

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
}

namespace game {

class MoveHeroToNextSavePoint;

class GoToNextPointButton : public engine::Behaviour {
public:
    void OnButtonClick();
    void GoHeroForward();

    engine::Event<>& OnMoved() { return _onMoved; }

    void Reflect(engine::Fields& fields) override;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    // A key name as in binding paths ("r", "f5"); empty: no key.
    std::string _keyToReload = "r";
    engine::Ref<engine::Button> _button;
    engine::Ref<MoveHeroToNextSavePoint> _moveHero;
    engine::Event<> _onMoved;
};

}  // namespace game
