#pragma once
// InputService: IInputService over the PlayerControl action map.
//
// With `mobileInput` (the bootstrap state always passes true) the mouse-delta binding of "Look" is
// erased, so Look comes only from RotationField::Axis() (the touch-look field) and the "Look" action
// keeps only the gamepad right stick. The map is enabled at construction.

#include "Services/Input/IInputService.h"
#include "Services/Input/PlayerControl.h"

namespace game {

class InputService final : public IInputService {
public:
    explicit InputService(bool mobileInput);
    ~InputService() override;
    InputService(const InputService&) = delete;
    InputService& operator=(const InputService&) = delete;

    engine::Vector2 Move() const override;
    engine::Vector2 Look() const override;
    bool IsJumping() const override;

    engine::Event<>& SwapLobbyPanel() override { return _swapLobbyPanel; }
    engine::Event<>& Disabled() override { return _disabled; }

    void Enable() override;
    // Switches the whole map off (actions read zero from now on), then raises Disabled.
    void Disable() override;

    // The "Player" accessor of the wrapper (not part of the interface).
    PlayerControl::PlayerActions PlayerActions() const { return _control->Player(); }
    bool MobileInput() const { return _mobileInput; }

private:
    void OnSwapLobbyPanelStarted(const engine::InputAction::CallbackContext& context);

    bool _mobileInput;
    std::unique_ptr<PlayerControl> _control;
    engine::Event<> _swapLobbyPanel;
    engine::Event<> _disabled;
};

}  // namespace game
