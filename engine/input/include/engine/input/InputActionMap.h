#pragma once
// InputActionMap: a named set of actions with the bindings that feed them. Owned by its
// InputActionAsset; the actions and the binding list live as long as the map.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputAction.h"
#include "engine/input/InputBinding.h"

namespace engine {

class InputActionAsset;

class InputActionMap {
public:
    ~InputActionMap();
    InputActionMap(const InputActionMap&) = delete;
    InputActionMap& operator=(const InputActionMap&) = delete;

    const std::string& Name() const { return _name; }
    const std::string& Id() const { return _id; }
    InputActionAsset& Asset() const { return *_asset; }

    const std::vector<std::unique_ptr<InputAction>>& Actions() const { return _actions; }
    const std::vector<InputBinding>& Bindings() const { return _bindings; }

    // By name (without regard to case) or id; null when the map has no such action.
    InputAction* FindAction(std::string_view nameOrId) const;
    // The same, but a missing action throws std::runtime_error naming the action, the map and the
    // asset: for maps the game carries with it, where a missing action is a setup fault.
    InputAction& FindActionOrThrow(std::string_view nameOrId) const;

    void Enable();
    void Disable();
    // True while any of its actions is enabled.
    bool Enabled() const;

private:
    friend class InputActionAsset;
    friend class InputAction;
    friend struct detail::ActionDriver;

    InputActionMap(InputActionAsset& asset, std::string name, std::string id);

    // Whether binding `index` belongs to `action` (parts belong to their composite's action).
    bool BelongsTo(std::size_t index, const InputAction& action) const;
    void EraseBindings(std::size_t first, std::size_t count);
    void ResolveAll();

    InputActionAsset* _asset;
    std::string _name;
    std::string _id;
    std::vector<std::unique_ptr<InputAction>> _actions;
    std::vector<InputBinding> _bindings;
};

}  // namespace engine
