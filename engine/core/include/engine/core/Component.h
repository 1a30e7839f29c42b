#pragma once
// Component: a piece of behaviour or data attached to one GameObject, which owns it.
//
// The engine calls the lifecycle methods in this order (the frame loop in Runtime.cpp is the one
// place that drives them):
//   Awake       once, when the object is first active in the hierarchy (at creation if it is)
//   OnEnable    each time the component becomes enabled and its object active in the hierarchy
//   Start       once, before the component's first FixedUpdate or Update
//   FixedUpdate each fixed step; Update and LateUpdate each frame (only while enabled and active)
//   OnTrigger*  after a fixed step, for trigger contacts (physics module)
//   OnDisable   each time it stops being enabled-and-active, and before OnDestroy
//   OnDestroy   once, when the deferred destroy of it or its object is carried out at frame end
// A component is deleted only at the end of a frame, so a raw pointer taken during a frame stays
// valid until that frame ends; keep a Ref<T> for anything longer.

#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {

class Collider;
class Fields;
class GameObject;
class Transform;

class Component : public Object {
public:
    ~Component() override;

    GameObject& GetGameObject() const { return *_gameObject; }
    Transform& GetTransform() const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

    // The name this type was registered under ("SaveTrigger"), or "" for unregistered types.
    std::string_view TypeName() const;

    // Lists the fields that scenes and templates may set, by their designer-visible names.
    virtual void Reflect(Fields& fields);

    // True for Behaviours that are enabled; plain components are always enabled.
    virtual bool IsEnabledSelf() const { return true; }
    // Enabled and on an object that is active in the hierarchy.
    bool IsActiveAndEnabled() const;
    // Destroy() has been called on it or its object; it will be gone at the end of the frame.
    bool IsDestroying() const { return _destroyPending; }

protected:
    Component() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The per-frame hooks do nothing unless a type overrides them; the first call of one that is not
    // overridden tells the update list to pass over this component for that hook from then on.
    virtual void FixedUpdate();
    virtual void Update();
    virtual void LateUpdate();
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

public:
    // Trigger contacts, delivered by the physics module to the components of both objects.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}

private:
    friend class GameObject;
    friend class Lifecycle;
    friend class LifecycleAccess;

    GameObject* _gameObject = nullptr;
    bool _awoken = false;
    bool _started = false;
    bool _live = false;            // in the update list: OnEnable ran and OnDisable has not
    bool _destroyPending = false;
    bool _startPending = false;
    int _liveIndex = -1;
};

}  // namespace engine

// The template members above are defined in GameObject.h, which every user of them includes.
