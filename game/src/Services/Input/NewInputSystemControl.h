#pragma once
// NewInputSystemControl: a second typed wrapper, over an earlier variant of the game's action map (same
// map and action identities). It has no SwapLobbyPanel action, lists Look's bindings with the gamepad
// right stick first, and binds CursorLock to T. Nothing in the game creates it; it is kept so that the
// variant keeps loading.
//
// The map has one action map, "Player", with the actions Move, Look (values, Vector2), Jump and
// CursorLock (buttons). Construction parses the text and finds the map and every action by
// name; a missing one throws std::runtime_error naming it (a setup fault: with the embedded text it
// cannot happen). The wrapper owns the action asset; PlayerActions values and action references
// taken from it are valid while the wrapper lives. What only passes through to the asset (binding mask,
// devices, Enable, FindAction...) comes from engine::InputActionWrapper.

#include <string_view>

#include "engine/input/InputAction.h"
#include "engine/input/InputActionWrapper.h"

namespace game {

class NewInputSystemControl : public engine::InputActionWrapper {
public:
    // Callbacks for every phase (started, performed, cancelled) of each action of "Player".
    class IPlayerActions {
    public:
        virtual ~IPlayerActions() = default;
        virtual void OnMove(const CallbackContext& context) = 0;
        virtual void OnLook(const CallbackContext& context) = 0;
        virtual void OnJump(const CallbackContext& context) = 0;
        virtual void OnCursorLock(const CallbackContext& context) = 0;
    };

    // The "Player" map's accessor: a small value holding the wrapper.
    class PlayerActions : public MapActions<IPlayerActions> {
    public:
        explicit PlayerActions(NewInputSystemControl& wrapper)
            : MapActions(*wrapper._player, wrapper._playerCallbacks), _wrapper(&wrapper) {}

        engine::InputAction& Move() const { return *_wrapper->_playerMove; }
        engine::InputAction& Look() const { return *_wrapper->_playerLook; }
        engine::InputAction& Jump() const { return *_wrapper->_playerJump; }
        engine::InputAction& CursorLock() const { return *_wrapper->_playerCursorLock; }

    private:
        NewInputSystemControl* _wrapper;
    };

    // The embedded map.
    NewInputSystemControl();
    // The same wrapper over other text (tools and tests); `sourceName` names it in messages.
    NewInputSystemControl(std::string_view json, std::string_view sourceName);

    static std::string_view EmbeddedJson();

    PlayerActions Player() { return PlayerActions(*this); }

private:
    engine::InputActionMap* _player;
    engine::InputAction* _playerMove;
    engine::InputAction* _playerLook;
    engine::InputAction* _playerJump;
    engine::InputAction* _playerCursorLock;
    Callbacks<IPlayerActions> _playerCallbacks;
};

}  // namespace game
