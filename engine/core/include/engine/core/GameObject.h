#pragma once
// GameObject: a named thing in a scene with a Transform and an ordered list of components, which it
// owns. Created through GameObject::Create or from scenes and templates; deleted only by the deferred
// Destroy at the end of the frame.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;

class GameObject final : public Object {
public:
    // A new, active object at the root of the active scene (or of `scene`).
    static GameObject* Create(std::string name, Scene* scene = nullptr);
    ~GameObject() override;

    Transform& GetTransform() { return _transform; }
    const Transform& GetTransform() const { return _transform; }
    Scene* GetScene() const;

    // Adds a component; on an object active in the hierarchy its Awake and OnEnable run at once.
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        Attach(std::move(component), true);
        return raw;
    }

    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const;
    // Activation runs Awake (first time) and OnEnable down the hierarchy; deactivation runs OnDisable
    // and stops the routines of every component below.
    void SetActive(bool active);

    int Layer() const { return _layer; }
    void SetLayer(int layer) { _layer = layer; }
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return _tag == tag; }
    bool IsDestroying() const { return _destroyPending; }

    // Internal to the engine: adds a component without running its lifecycle when `runLifecycle` is
    // false (scene and template loading set fields first, then wake the whole batch).
    void Attach(std::unique_ptr<Component> component, bool runLifecycle);
    // Internal to the engine: sets the active flag without running the lifecycle (loading).
    void SetActiveSilently(bool active) { _activeSelf = active; }

private:
    friend class Lifecycle;
    friend class LifecycleAccess;
    friend class Scene;
    friend class Transform;
    explicit GameObject(std::string name);

    Transform _transform;
    std::vector<std::unique_ptr<Component>> _components;
    Scene* _scene = nullptr;  // the scene that owns this object (roots and children alike)
    int _layer = 0;
    std::string _tag = "Untagged";
    bool _activeSelf = true;
    bool _destroyPending = false;
};

template <class T>
T* GameObject::GetComponent() const {
    if constexpr (std::is_same_v<T, Transform>) {
        return const_cast<Transform*>(&_transform);
    } else {
        for (const auto& component : _components) {
            if (auto* typed = dynamic_cast<T*>(component.get())) {
                return typed;
            }
        }
        return nullptr;
    }
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> found;
    for (const auto& component : _components) {
        if (auto* typed = dynamic_cast<T*>(component.get())) {
            found.push_back(typed);
        }
    }
    return found;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !ActiveInHierarchy()) {
        return nullptr;
    }
    if (T* own = GetComponent<T>()) {
        return own;
    }
    for (Transform* child : _transform.Children()) {
        if (T* found = child->GetGameObject().GetComponentInChildren<T>(includeInactive)) {
            return found;
        }
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    if (!includeInactive && !ActiveInHierarchy()) {
        return found;
    }
    for (T* own : GetComponents<T>()) {
        found.push_back(own);
    }
    for (Transform* child : _transform.Children()) {
        for (T* below : child->GetGameObject().GetComponentsInChildren<T>(includeInactive)) {
            found.push_back(below);
        }
    }
    return found;
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const Transform* t = &_transform; t != nullptr; t = t->Parent()) {
        if (T* found = t->GetGameObject().GetComponent<T>()) {
            return found;
        }
    }
    return nullptr;
}

template <class T>
T* Component::GetComponent() const {
    return _gameObject->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return _gameObject->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const {
    return _gameObject->GetComponentInParent<T>();
}

}  // namespace engine
