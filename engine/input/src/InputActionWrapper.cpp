/*
 * Builds an input asset from JSON text, owns it, and answers questions about the actions in its
 * maps. Construction goes through the throwing parser, so bad JSON leaves no half-built wrapper.
 */
#include "engine/input/InputActionWrapper.h"

#include <stdexcept>
#include <string>

namespace engine {

InputActionWrapper::InputActionWrapper(std::string_view json, std::string_view sourceName)
    : _asset(InputActionAsset::FromJsonOrThrow(json, sourceName)) {}

InputActionWrapper::~InputActionWrapper() = default;

bool InputActionWrapper::Contains(const InputAction& action) const {
    for (const auto& map : _asset->ActionMaps()) {
        for (const auto& own : map->Actions()) {
            // Compares addresses, so an action of the same name from another asset does not count.
            if (own.get() == &action) {
                return true;
            }
        }
    }
    return false;
}

InputAction* InputActionWrapper::FindAction(std::string_view actionNameOrId, bool throwIfNotFound) const {
    InputAction* action = _asset->FindAction(actionNameOrId);
    if (action == nullptr) {
        // The asset looks up names only; a map also knows its actions' ids.
        for (const auto& map : _asset->ActionMaps()) {
            if ((action = map->FindAction(actionNameOrId)) != nullptr) {
                break;
            }
        }
    }
    // Reached with null only after both the asset and its maps found nothing; without the flag the
    // caller gets that null.
    if (action == nullptr && throwIfNotFound) {
        throw std::runtime_error(_asset->SourceName() + ": no action '" + std::string(actionNameOrId) + "'");
    }
    return action;
}

}  // namespace engine
