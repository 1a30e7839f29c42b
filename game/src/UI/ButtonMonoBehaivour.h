#pragma once
// ButtonMonoBehaivour: turns the clicks of a UI button into the overridable OnButtonClick() and the
// ButtonClick event. Base of the game's buttons (ContinueButton, GoToLinkButton, ... and those of the
// lobby, the shop and the purchases).
//
// Lifecycle: when created (Awake) it adds OnButtonClick as a click listener of _button (a
// subclass's override is what runs) — with "_button" unset, the Button on the same object is used;
// when destroyed it removes the listener. OnButtonClick() here raises ButtonClick when anyone
// listens; overrides do their own work first and then call RaiseButtonClick() (or
// ButtonMonoBehaivour::OnButtonClick()).

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace game {

class ButtonMonoBehaivour : public engine::Behaviour {
public:
    ~ButtonMonoBehaivour() override;

    virtual void OnButtonClick();
    engine::Event<>& ButtonClick() { return _buttonClick; }
    engine::Button* GetButton() const { return _button.Get(); }

    void Reflect(engine::Fields& fields) override;

protected:
    void Awake() override;
    void OnDestroy() override;
    void RaiseButtonClick();

private:
    void StopListening();

    engine::Ref<engine::Button> _button;
    engine::Button* _listening = nullptr;
    engine::Event<> _buttonClick;
};

}  // namespace game
