#pragma once
// PlayerControl: the typed wrapper over the game's action map, which it carries as embedded text.
//
// The map has one action map, "Player", with the actions Move, Look (values, Vector2), Jump, CursorLock
// and SwapLobbyPanel (buttons). Construction parses the text and finds the map and every action by
// name; a missing one throws std::runtime_error naming it (a setup fault: with the embedded text it
// cannot happen). The wrapper owns the action asset; PlayerActions values and action references
// taken from it are valid while the wrapper lives.

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/input/InputAction.h"
#include "engine/input/InputActionAsset.h"

namespace game {

class PlayerControl {
public:
    using CallbackContext = engine::InputAction::CallbackContext;

    // Callbacks for every phase (started, performed, cancelled) of each action of "Player".
    class IPlayerActions {
    public:
        virtual ~IPlayerActions() = default;
        virtual void OnMove(const CallbackContext& context) = 0;
        virtual void OnLook(const CallbackContext& context) = 0;
        virtual void OnJump(const CallbackContext& context) = 0;
        virtual void OnCursorLock(const CallbackContext& context) = 0;
        virtual void OnSwapLobbyPanel(const CallbackContext& context) = 0;
    };

    // The "Player" map's accessor: a small value holding the wrapper.
    class PlayerActions {
    public:
        explicit PlayerActions(PlayerControl& wrapper) : _wrapper(&wrapper) {}

        engine::InputAction& Move() const { return *_wrapper->_playerMove; }
        engine::InputAction& Look() const { return *_wrapper->_playerLook; }
        engine::InputAction& Jump() const { return *_wrapper->_playerJump; }
        engine::InputAction& CursorLock() const { return *_wrapper->_playerCursorLock; }
        engine::InputAction& SwapLobbyPanel() const { return *_wrapper->_playerSwapLobbyPanel; }
        engine::InputActionMap& Get() const { return *_wrapper->_player; }

        void Enable() const { Get().Enable(); }
        void Disable() const { Get().Disable(); }
        bool Enabled() const { return Get().Enabled(); }

        // Subscribes each method of `instance` to its action's three phases; null or an instance
        // already added does nothing. The instance must be removed before it is destroyed.
        void AddCallbacks(IPlayerActions* instance) const;
        // Undoes AddCallbacks; an instance that was not added does nothing.
        void RemoveCallbacks(IPlayerActions* instance) const;
        // Removes every instance added before, then adds `instance` (null: just removes).
        void SetCallbacks(IPlayerActions* instance) const;

    private:
        void Register(IPlayerActions* instance) const;
        void Unregister(IPlayerActions* instance) const;
        PlayerControl* _wrapper;
    };

    // The embedded map.
    PlayerControl();
    // The same wrapper over other text (tools and tests); `sourceName` names it in messages.
    PlayerControl(std::string_view json, std::string_view sourceName);
    ~PlayerControl();
    PlayerControl(const PlayerControl&) = delete;
    PlayerControl& operator=(const PlayerControl&) = delete;

    static std::string_view EmbeddedJson();

    engine::InputActionAsset& Asset() const { return *_asset; }

    const std::optional<engine::InputBinding>& BindingMask() const { return _asset->BindingMask(); }
    void SetBindingMask(std::optional<engine::InputBinding> mask) { _asset->SetBindingMask(std::move(mask)); }
    const std::optional<std::vector<engine::InputDeviceKind>>& Devices() const { return _asset->Devices(); }
    void SetDevices(std::optional<std::vector<engine::InputDeviceKind>> devices) {
        _asset->SetDevices(std::move(devices));
    }
    const std::vector<engine::InputControlScheme>& ControlSchemes() const { return _asset->ControlSchemes(); }

    void Enable() { _asset->Enable(); }
    void Disable() { _asset->Disable(); }
    bool Contains(const engine::InputAction& action) const;

    // By name ("Jump" or "Player/Jump") or id; null when missing, or std::runtime_error naming the
    // action when `throwIfNotFound`.
    engine::InputAction* FindAction(std::string_view actionNameOrId, bool throwIfNotFound = false) const;
    int FindBinding(const engine::InputBinding& mask, engine::InputAction** action) const {
        return _asset->FindBinding(mask, action);
    }

    PlayerActions Player() { return PlayerActions(*this); }

private:
    std::unique_ptr<engine::InputActionAsset> _asset;
    engine::InputActionMap* _player;
    engine::InputAction* _playerMove;
    engine::InputAction* _playerLook;
    engine::InputAction* _playerJump;
    engine::InputAction* _playerCursorLock;
    engine::InputAction* _playerSwapLobbyPanel;
    std::vector<IPlayerActions*> _playerActionsCallbackInterfaces;
};

}  // namespace game
