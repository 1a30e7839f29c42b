/*
 * Supplies the base behaviour of components: access to the owning object, the registered type
 * name, and default update hooks that report themselves to Lifecycle::SkipHook.
 */
#include "engine/core/Component.h"

#include <typeindex>

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "Lifecycle.h"

namespace engine {

Component::~Component() = default;

Transform& Component::GetTransform() const { return _gameObject->GetTransform(); }

// Looks up the dynamic type, so a derived component gets its own name, or "" if unregistered.
std::string_view Component::TypeName() const { return TypeRegistry::NameOf(std::type_index(typeid(*this))); }

void Component::Reflect(Fields& /*fields*/) {}

void Component::FixedUpdate() { Lifecycle::SkipHook(*this, Lifecycle::FixedUpdateHook); }

void Component::Update() { Lifecycle::SkipHook(*this, Lifecycle::UpdateHook); }

void Component::LateUpdate() { Lifecycle::SkipHook(*this, Lifecycle::LateUpdateHook); }

bool Component::IsActiveAndEnabled() const {
    // The null test comes first because the last one dereferences the owner.
    return _gameObject != nullptr && IsEnabledSelf() && _gameObject->ActiveInHierarchy();
}

}  // namespace engine
