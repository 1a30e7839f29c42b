#pragma once
// InputActionHandler<T>: keeps the last performed value of one action, read as T (float, bool or
// engine::Vector2), and T's zero once the action is cancelled. The action must outlive the handler.
// Nothing in the game creates one.

#include "engine/input/InputAction.h"

namespace game {

template <class T>
class InputActionHandler {
public:
    // Subscribes at once (see Enable).
    explicit InputActionHandler(engine::InputAction& inputAction) : _inputAction(&inputAction) { Enable(); }
    ~InputActionHandler() { Disable(); }
    InputActionHandler(const InputActionHandler&) = delete;
    InputActionHandler& operator=(const InputActionHandler&) = delete;

    const T& Value() const { return _value; }

    // Follows the action's performed and cancelled phases; a second Enable does nothing.
    void Enable() {
        if (_subscribed) {
            return;
        }
        _inputAction->Performed().Add(this, &InputActionHandler::OnPerformed);
        _inputAction->Canceled().Add(this, &InputActionHandler::OnCanceled);
        _subscribed = true;
    }

    void Disable() {
        if (!_subscribed) {
            return;
        }
        _inputAction->Performed().Remove(this, &InputActionHandler::OnPerformed);
        _inputAction->Canceled().Remove(this, &InputActionHandler::OnCanceled);
        _subscribed = false;
    }

private:
    void OnPerformed(const engine::InputAction::CallbackContext& context) { _value = context.ReadValue<T>(); }
    void OnCanceled(const engine::InputAction::CallbackContext& /*context*/) { _value = T{}; }

    engine::InputAction* _inputAction;
    T _value{};
    bool _subscribed = false;
};

}  // namespace game
