/*
 * Answers the game's input questions from the action map, except that on phones the look vector
 * comes from the touch field. Values are read at the moment of the call and not stored here. The
 * one push path is the swap-panel action, whose started phase is passed on as SwapLobbyPanel.
 */
#include "Services/Input/InputService.h"

#include "Services/Input/RotationField.h"

namespace game {
namespace {
// The comparison is strict: a reading of exactly 0.9 is no jump, 0.95 is.
constexpr float kJumpThreshold = 0.9f;
}

InputService::InputService(bool mobileInput)
    : _mobileInput(mobileInput), _control(std::make_unique<PlayerControl>()) {
    if (_mobileInput) {
        // Binding 0 of Look is the mouse delta: on phones the touch field looks instead.
        _control->Player().Look().EraseBinding(0);
    }
    // Started comes once per press, unlike a value that stays up while the key is held. The map is
    // enabled last, when bindings and handler are in place.
    _control->Player().SwapLobbyPanel().Started().Add(this, &InputService::OnSwapLobbyPanelStarted);
    _control->Enable();
}

InputService::~InputService() {
    // Must happen while _control still exists; the events the handler raises are destroyed before
    // _control is.
    _control->Player().SwapLobbyPanel().Started().Remove(this, &InputService::OnSwapLobbyPanelStarted);
}

engine::Vector2 InputService::Move() const {
    return _control->Player().Move().ReadValue<engine::Vector2>();
}

engine::Vector2 InputService::Look() const {
    // The touch field is read directly, without going through the action map.
    if (_mobileInput) {
        return RotationField::Axis();
    }
    return _control->Player().Look().ReadValue<engine::Vector2>();
}

bool InputService::IsJumping() const {
    return _control->Player().Jump().ReadValue<float>() > kJumpThreshold;
}

void InputService::Enable() {
    _control->Enable();
}

void InputService::Disable() {
    // The map goes off before the event, so listeners already see it disabled. Each call raises
    // the event again, even when the map was off before.
    _control->Disable();
    if (_disabled.HasSubscribers()) {
        _disabled.Invoke();
    }
}

void InputService::OnSwapLobbyPanelStarted(const engine::InputAction::CallbackContext& /*context*/) {
    if (_swapLobbyPanel.HasSubscribers()) {
        _swapLobbyPanel.Invoke();
    }
}

}  // namespace game
