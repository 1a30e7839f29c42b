/*
 * Brings two inputs, the button's click event and a key polled every frame, together in
 * GoHeroForward, which requests the move and then raises OnMoved.
 */
#include "UI/GoToNextPointButton.h"

#include "UI/MoveHeroToNextSavePoint.h"
#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/Keyboard.h"
#include "engine/ui/Button.h"

namespace game {

void GoToNextPointButton::Reflect(engine::Fields& fields) {
    fields.Field("_keyToReload", _keyToReload);
    fields.Field("_button", _button);
    fields.Field("_moveHero", _moveHero);
}

void GoToNextPointButton::Awake() {
    if (engine::Button* button = _button.Get()) {
        button->OnClick().Add(this, &GoToNextPointButton::OnButtonClick);
    }
}

void GoToNextPointButton::OnDestroy() {
    if (engine::Button* button = _button.Get()) {
        button->OnClick().Remove(this, &GoToNextPointButton::OnButtonClick);
    }
}

void GoToNextPointButton::Update() {
    // The empty test comes first, so a blank key name turns the shortcut off without asking the
    // keyboard.
    if (!_keyToReload.empty() && engine::Keyboard::Current().WasPressedThisFrame(_keyToReload)) {
        GoHeroForward();
    }
}

void GoToNextPointButton::OnButtonClick() {
    GoHeroForward();
}

// OnMoved is raised even when _moveHero is missing, and it carries no outcome, so listeners cannot
// take it as proof that the hero has moved.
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
