#pragma once
// InputActionWrapper: the common part of a typed wrapper over an action asset the game carries as text.
// A derived wrapper finds its maps and actions by name once, at construction, and hands out one small
// accessor per map (deriving from MapActions) with the map's actions by name; everything that only
// passes through to the asset lives here.
//
// Construction parses the text (InputActionAsset::FromJsonOrThrow): malformed text throws
// std::runtime_error with the asset's message, a setup fault for text carried in the code. The wrapper
// owns the asset, so maps, actions and accessors taken from it are valid while the wrapper lives. Not
// copyable; main thread only.
//
// Callbacks<Interface> pairs each method of a callback interface with the action it follows; a wrapper
// keeps one per map, and the map's accessor adds and removes interface instances through it.

#include <algorithm>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/input/InputAction.h"
#include "engine/input/InputActionAsset.h"

namespace engine {

class InputActionWrapper {
public:
    using CallbackContext = InputAction::CallbackContext;

    // The interface instances subscribed to one map's actions. Each route sends every phase (started,
    // performed, cancelled) of its action to one method of the interface, in route order.
    template <class Interface>
    class Callbacks {
    public:
        using Method = void (Interface::*)(const CallbackContext&);
        struct Route {
            InputAction* Action;
            Method Handler;
        };

        // The actions must outlive this (they do when both belong to one wrapper).
        explicit Callbacks(std::vector<Route> routes) : _routes(std::move(routes)) {}
        Callbacks(const Callbacks&) = delete;
        Callbacks& operator=(const Callbacks&) = delete;

        // Subscribes each method of `instance` to its action's three phases; null or an instance
        // already added does nothing. The instance must be removed before it is destroyed.
        void Add(Interface* instance);
        // Undoes Add; an instance that was not added does nothing.
        void Remove(Interface* instance);
        // Removes every instance added before, then adds `instance` (null: just removes).
        void Set(Interface* instance);

    private:
        void Subscribe(Interface* instance) const;
        void Unsubscribe(Interface* instance) const;

        std::vector<Route> _routes;
        std::vector<Interface*> _instances;
    };

    // The base of a map's accessor: a small value over the map and its callbacks, both owned by the
    // wrapper. The derived accessor adds the map's actions by name.
    template <class Interface>
    class MapActions {
    public:
        InputActionMap& Get() const { return *_map; }

        void Enable() const { _map->Enable(); }
        void Disable() const { _map->Disable(); }
        bool Enabled() const { return _map->Enabled(); }

        // See Callbacks::Add, Remove and Set.
        void AddCallbacks(Interface* instance) const { _callbacks->Add(instance); }
        void RemoveCallbacks(Interface* instance) const { _callbacks->Remove(instance); }
        void SetCallbacks(Interface* instance) const { _callbacks->Set(instance); }

    protected:
        MapActions(InputActionMap& map, Callbacks<Interface>& callbacks)
            : _map(&map), _callbacks(&callbacks) {}

    private:
        InputActionMap* _map;
        Callbacks<Interface>* _callbacks;
    };

    InputActionWrapper(const InputActionWrapper&) = delete;
    InputActionWrapper& operator=(const InputActionWrapper&) = delete;

    InputActionAsset& Asset() const { return *_asset; }

    const std::optional<InputBinding>& BindingMask() const { return _asset->BindingMask(); }
    void SetBindingMask(std::optional<InputBinding> mask) { _asset->SetBindingMask(std::move(mask)); }
    const std::optional<std::vector<InputDeviceKind>>& Devices() const { return _asset->Devices(); }
    void SetDevices(std::optional<std::vector<InputDeviceKind>> devices) {
        _asset->SetDevices(std::move(devices));
    }
    const std::vector<InputControlScheme>& ControlSchemes() const { return _asset->ControlSchemes(); }

    void Enable() { _asset->Enable(); }
    void Disable() { _asset->Disable(); }
    // Whether `action` is one of this wrapper's own actions (not merely one with the same name).
    bool Contains(const InputAction& action) const;

    // By name ("Jump" or "Player/Jump") or id; null when missing, or std::runtime_error naming the
    // action when `throwIfNotFound`.
    InputAction* FindAction(std::string_view actionNameOrId, bool throwIfNotFound = false) const;
    int FindBinding(const InputBinding& mask, InputAction** action) const {
        return _asset->FindBinding(mask, action);
    }

protected:
    // `sourceName` names the text in messages.
    InputActionWrapper(std::string_view json, std::string_view sourceName);
    ~InputActionWrapper();

private:
    std::unique_ptr<InputActionAsset> _asset;
};

template <class Interface>
void InputActionWrapper::Callbacks<Interface>::Add(Interface* instance) {
    if (instance == nullptr ||
        std::find(_instances.begin(), _instances.end(), instance) != _instances.end()) {
        return;
    }
    _instances.push_back(instance);
    Subscribe(instance);
}

template <class Interface>
void InputActionWrapper::Callbacks<Interface>::Remove(Interface* instance) {
    const auto it = std::find(_instances.begin(), _instances.end(), instance);
    if (it == _instances.end()) {
        return;
    }
    _instances.erase(it);
    Unsubscribe(instance);
}

template <class Interface>
void InputActionWrapper::Callbacks<Interface>::Set(Interface* instance) {
    for (Interface* earlier : _instances) {
        Unsubscribe(earlier);
    }
    _instances.clear();
    Add(instance);
}

template <class Interface>
void InputActionWrapper::Callbacks<Interface>::Subscribe(Interface* instance) const {
    for (const Route& route : _routes) {
        route.Action->Started().Add(instance, route.Handler);
        route.Action->Performed().Add(instance, route.Handler);
        route.Action->Canceled().Add(instance, route.Handler);
    }
}

template <class Interface>
void InputActionWrapper::Callbacks<Interface>::Unsubscribe(Interface* instance) const {
    for (const Route& route : _routes) {
        route.Action->Started().Remove(instance, route.Handler);
        route.Action->Performed().Remove(instance, route.Handler);
        route.Action->Canceled().Remove(instance, route.Handler);
    }
}

}  // namespace engine
