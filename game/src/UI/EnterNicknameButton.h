#pragma once
// EnterNicknameButton: saves the nickname typed into _inputField when its button is clicked and hides
// the nickname panel. A blank nickname (empty or white space only) is refused: nothing is saved and
// the field gives a short shake instead (the "Play" trigger of _nicknameNullAnimation). The
// text is kept as typed (not trimmed), cleaned as all player text is (see PlayerText).

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
class Button;
class InputField;
}

namespace game {

class EnterNicknamePanel;

class EnterNicknameButton : public engine::Behaviour {
public:
    void OnButtonClick();
    // How many times a blank nickname was refused (the shake played).
    int RefusedCount() const { return _refused; }

    void Reflect(engine::Fields& fields) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Ref<EnterNicknamePanel> _panel;
    engine::Ref<engine::Button> _button;
    engine::Ref<engine::InputField> _inputField;
    engine::Ref<engine::Animator> _nicknameNullAnimation;
    engine::Ref<engine::Button> _subscribedButton;
    int _refused = 0;
};

}  // namespace game
