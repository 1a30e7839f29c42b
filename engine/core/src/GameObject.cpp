/*
 * Creates objects inside a scene, attaches components and turns active-flag changes into Lifecycle
 * calls. The scene owns the objects through unique_ptr and each object owns its components, so the
 * raw pointers handed out here don't own anything.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "Lifecycle.h"
#include "engine/core/Debug.h"
#include "engine/core/SceneManager.h"

namespace engine {

GameObject::GameObject(std::string name) {
    _name = std::move(name);
    _transform._gameObject = this;
    _transform._awoken = true;
}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, Scene* scene) {
    Scene& owner = scene != nullptr ? *scene : SceneManager::ActiveScene();
    auto object = std::unique_ptr<GameObject>(new GameObject(std::move(name)));
    GameObject* raw = object.get();
    raw->_scene = &owner;
    // The raw pointer was taken before this move, which leaves `object` empty.
    owner._objects.push_back(std::move(object));
    return raw;
}

Scene* GameObject::GetScene() const { return _scene; }

// One inactive ancestor is enough to make the whole branch below it inactive.
bool GameObject::ActiveInHierarchy() const {
    for (const Transform* t = &_transform; t != nullptr; t = t->Parent()) {
        if (!t->GetGameObject()._activeSelf) {
            return false;
        }
    }
    return true;
}

void GameObject::SetActive(bool active) {
    if (_activeSelf == active) {
        return;
    }
    // Lifecycle runs only when the effective state changes. Under an inactive parent,
    // SetActive(true) sets the flag but both checks give false, so nothing wakes yet.
    const bool wasActive = ActiveInHierarchy();
    _activeSelf = active;
    const bool isActive = ActiveInHierarchy();
    if (!wasActive && isActive) {
        Lifecycle::Wake(*this);
    } else if (wasActive && !isActive) {
        Lifecycle::Sleep(*this);
    }
}

void GameObject::Attach(std::unique_ptr<Component> component, bool runLifecycle) {
    component->_gameObject = this;
    Component& attached = *component;
    // The component is linked and stored before Lifecycle sees it, so code run from there can
    // already reach its object.
    _components.push_back(std::move(component));
    if (runLifecycle) {
        Lifecycle::ComponentAttached(attached);
    }
}

}  // namespace engine
