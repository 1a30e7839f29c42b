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
