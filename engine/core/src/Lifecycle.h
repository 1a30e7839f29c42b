#pragma once
// Lifecycle (engine-private): the one place that calls the component lifecycle methods and keeps
// the update list, the pending Starts and the deferred-destroy queue. Runtime.cpp drives it in the
// frame order; GameObject, Behaviour and the scene builder call in when objects change state.

#include <cstdint>
#include <vector>

namespace engine {

class Behaviour;
class Component;
class GameObject;
class Object;
class Scene;

class Lifecycle {
public:
    // The per-frame hooks, as bits: the update list keeps beside each component the ones still walked.
    enum Hook : std::uint8_t { FixedUpdateHook = 1, UpdateHook = 2, LateUpdateHook = 4 };
    // `component` does not override `hook` (its base hook was reached): the walks pass over it for
    // that hook while it stays in the update list. Nothing happens for a component not in the list.
    static void SkipHook(Component& component, Hook hook);

    // Runs Awake (first time) and OnEnable for every component of `root` and its children that is
    // now active in the hierarchy and enabled. Used after creation and after SetActive(true).
    static void Wake(GameObject& root);
    // Runs OnDisable for every live component below `root` and stops their routines.
    static void Sleep(GameObject& root);
    // One component became enabled or disabled.
    static void ComponentEnabledChanged(Component& component);
    // A component was attached to an object that may be active.
    static void ComponentAttached(Component& component);

    static void QueueDestroy(Object& object);
    static void QueueDestroy(Object& object, float delaySeconds);
    // Deletes what was queued (and what OnDestroy queues in turn). Called at the end of each frame.
    static void FlushDestroys();
    // Deletes a whole scene's objects now, running OnDisable and OnDestroy (scene unloads).
    static void DestroySceneObjects(Scene& scene);

    static void RunPendingStarts();
    static void RunFixedUpdate();
    static void RunUpdate();
    static void RunLateUpdate();

    // Drops every list (after everything was destroyed; between tests).
    static void Reset();
    static std::size_t LiveCount();
};

}  // namespace engine
