/*
 * Looks up maps, actions, bindings and control schemes in an asset and passes changes on to its
 * maps. Names are compared without regard to case and the first match in list order wins. The
 * binding mask and device list take effect when actions are resolved, so setting either one
 * resolves all maps again.
 */
#include "engine/input/InputActionAsset.h"

#include <stdexcept>

#include "ControlTable.h"
#include "engine/core/Debug.h"

namespace engine {

InputActionAsset::~InputActionAsset() = default;

// An empty id is never compared, so an empty search text cannot pick a map merely for lacking an
// id.
InputActionMap* InputActionAsset::FindActionMap(std::string_view nameOrId) const {
    for (const auto& map : _maps) {
        if (detail::EqualsIgnoreCase(map->Name(), nameOrId) ||
            (!map->Id().empty() && detail::EqualsIgnoreCase(map->Id(), nameOrId))) {
            return map.get();
        }
    }
    return nullptr;
}

InputActionMap& InputActionAsset::FindActionMapOrThrow(std::string_view nameOrId) const {
    if (InputActionMap* map = FindActionMap(nameOrId)) {
        return *map;
    }
    throw std::runtime_error(_sourceName + ": no action map '" + std::string(nameOrId) + "'");
}

InputAction* InputActionAsset::FindAction(std::string_view name) const {
    // "Player/Fire" searches only the map "Player"; a bare "Fire" takes the first map that has
    // such an action. The split is at the first slash.
    if (const std::size_t slash = name.find('/'); slash != std::string_view::npos) {
        InputActionMap* map = FindActionMap(name.substr(0, slash));
        return map != nullptr ? map->FindAction(name.substr(slash + 1)) : nullptr;
    }
    for (const auto& map : _maps) {
        if (InputAction* action = map->FindAction(name)) {
            return action;
        }
    }
    return nullptr;
}

InputAction& InputActionAsset::FindActionOrThrow(std::string_view name) const {
    if (InputAction* action = FindAction(name)) {
        return *action;
    }
    throw std::runtime_error(_sourceName + ": no action '" + std::string(name) + "'");
}

const InputControlScheme* InputActionAsset::FindControlScheme(std::string_view name) const {
    for (const InputControlScheme& scheme : _controlSchemes) {
        if (detail::EqualsIgnoreCase(scheme.Name, name)) {
            return &scheme;
        }
    }
    return nullptr;
}

// The result is the position among the action's own bindings, as InputAction::EraseBinding
// expects. If entries 0 and 2 of the map belong to the action, a match at 2 gives 1. A matching
// binding that belongs to no action is passed over.
int InputActionAsset::FindBinding(const InputBinding& mask, InputAction** action) const {
    for (const auto& map : _maps) {
        const auto& bindings = map->Bindings();
        for (std::size_t i = 0; i < bindings.size(); ++i) {
            if (!bindings[i].Matches(mask)) {
                continue;
            }
            for (const auto& candidate : map->Actions()) {
                if (!map->BelongsTo(i, *candidate)) {
                    continue;
                }
                int index = 0;
                for (std::size_t j = 0; j < i; ++j) {
                    index += map->BelongsTo(j, *candidate) ? 1 : 0;
                }
                if (action != nullptr) {
                    *action = candidate.get();
                }
                return index;
            }
        }
    }
    if (action != nullptr) {
        *action = nullptr;
    }
    return -1;
}

void InputActionAsset::Enable() {
    for (const auto& map : _maps) {
        map->Enable();
    }
}

void InputActionAsset::Disable() {
    for (const auto& map : _maps) {
        map->Disable();
    }
}

// One enabled map is enough.
bool InputActionAsset::Enabled() const {
    for (const auto& map : _maps) {
        if (map->Enabled()) {
            return true;
        }
    }
    return false;
}

void InputActionAsset::SetBindingMask(std::optional<InputBinding> mask) {
    _bindingMask = std::move(mask);
    ResolveAll();
}

void InputActionAsset::SetDevices(std::optional<std::vector<InputDeviceKind>> devices) {
    _devices = std::move(devices);
    ResolveAll();
}

void InputActionAsset::ResolveAll() {
    for (const auto& map : _maps) {
        map->ResolveAll();
    }
}

void InputActionAsset::ReportOnce(const std::string& key, const std::string& message) {
    // The set lives with the asset, so resolving again does not repeat a message whose key was
    // seen before.
    if (_reported.insert(key).second) {
        Debug::LogError(message);
    }
}

}  // namespace engine
