#include "UI/GoToNextPointButton.h"

#include "UI/MoveHeroToNextSavePoint.h"
#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/Keyboard.h"

namespace game {

void GoToNextPointButton::Reflect(engine::Fields& fields) {
    fields.Field("_keyToReload", _keyToReload);
    fields.Field("_moveHero", _moveHero);
}

void GoToNextPointButton::Update() {
    if (!_keyToReload.empty() && engine::Keyboard::Current().WasPressedThisFrame(_keyToReload)) {
        GoHeroForward();
    }
}

void GoToNextPointButton::OnButtonClick() {
    GoHeroForward();
}

void GoToNextPointButton::GoHeroForward() {
    if (MoveHeroToNextSavePoint* move = _moveHero.Get()) {
        move->TryMove();
    }
    if (_onMoved.HasSubscribers()) {
        _onMoved.Invoke();
    }
}

PEAKRUN_REGISTER_COMPONENT(GoToNextPointButton);

}  // namespace game
