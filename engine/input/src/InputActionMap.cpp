/*
 * Looks up and switches the actions of one map and relates its bindings to them. Enabling,
 * disabling and resolving are passed on to the owned actions, and the enabled state is read back
 * from them. The bindings sit in one flat list in which a composite comes before its parts, and
 * that order decides which action a part belongs to.
 */
#include "engine/input/InputActionMap.h"

#include <stdexcept>

#include "ControlTable.h"
#include "engine/input/InputActionAsset.h"

namespace engine {

InputActionMap::InputActionMap(InputActionAsset& asset, std::string name, std::string id)
    : _asset(&asset), _name(std::move(name)), _id(std::move(id)) {}

InputActionMap::~InputActionMap() = default;

InputAction* InputActionMap::FindAction(std::string_view nameOrId) const {
    for (const auto& action : _actions) {
        // An empty id is skipped, so an empty search text cannot match an action merely because it
        // has no id.
        if (detail::EqualsIgnoreCase(action->Name(), nameOrId) ||
            (!action->Id().empty() && detail::EqualsIgnoreCase(action->Id(), nameOrId))) {
            return action.get();
        }
    }
    return nullptr;
}

InputAction& InputActionMap::FindActionOrThrow(std::string_view nameOrId) const {
    if (InputAction* action = FindAction(nameOrId)) {
        return *action;
    }
    throw std::runtime_error(_asset->SourceName() + ": action map '" + _name + "' has no action '" +
                             std::string(nameOrId) + "'");
}

void InputActionMap::Enable() {
    for (const auto& action : _actions) {
        action->Enable();
    }
}

void InputActionMap::Disable() {
    for (const auto& action : _actions) {
        action->Disable();
    }
}

// One enabled action is enough, so this can stay true after some actions were disabled singly; a
// map without actions gives false.
bool InputActionMap::Enabled() const {
    for (const auto& action : _actions) {
        if (action->Enabled()) {
            return true;
        }
    }
    return false;
}

bool InputActionMap::BelongsTo(std::size_t index, const InputAction& action) const {
    std::size_t owner = index;
    // A part is judged by its composite's action, not its own: with a composite at 3 and parts at
    // 4 and 5, index 5 walks back to 3. Parts with no composite before them belong to no action.
    if (_bindings[index].IsPartOfComposite) {
        while (owner > 0 && _bindings[owner].IsPartOfComposite) {
            --owner;
        }
        if (!_bindings[owner].IsComposite) {
            return false;
        }
    }
    const std::string& name = _bindings[owner].Action;
    return detail::EqualsIgnoreCase(name, action.Name()) ||
           (!action.Id().empty() && detail::EqualsIgnoreCase(name, action.Id()));
}

void InputActionMap::EraseBindings(std::size_t first, std::size_t count) {
    const auto begin = _bindings.begin() + static_cast<std::ptrdiff_t>(first);
    _bindings.erase(begin, begin + static_cast<std::ptrdiff_t>(count));
    // Erasing moves the later bindings to lower indices, so the actions must resolve again against
    // the new list.
    ResolveAll();
}

void InputActionMap::ResolveAll() {
    for (const auto& action : _actions) {
        action->Resolve();
    }
}

}  // namespace engine
