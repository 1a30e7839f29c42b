#pragma once
// Trigger<T>: the base of the course's trigger components. It sits on an object with a trigger
// collider; when something touches that volume it looks for a T on the toucher's object and hands it
// to the subscribers of one of its events. Course objects subscribe to the trigger set on them instead
// of testing colliders themselves.
//
// T is a component type (the hero's CharacterController, a bot's NPCTrigger). The component handed
// on is a raw reference, valid for the call only: keep a Ref<T> to hold on to it.

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

namespace game {

template <class T>
class Trigger : public engine::Behaviour {
public:
    // Invokes `action` with the T on `collider`'s object when there is one and `action` has
    // subscribers; does nothing otherwise.
    void CheckComponentAndMakeAction(engine::Collider& collider, const engine::Event<T&>& action) {
        T* component = collider.GetGameObject().GetComponent<T>();
        if (component != nullptr && action.HasSubscribers()) {
            action.Invoke(*component);
        }
    }
};

}  // namespace game
