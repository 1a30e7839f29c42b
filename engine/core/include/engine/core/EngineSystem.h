#pragma once
// EngineSystem: a module (input, physics, navigation, rendering, audio) that takes part in the frame.
// Runtime calls the hooks in the frame order written in Runtime.h; every hook is optional.

namespace engine {

class Scene;

class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    // Start of the frame: poll devices, feed input.
    virtual void BeginFrame() {}
    // After each fixed step's FixedUpdate: platform moves, character moves, trigger contacts.
    virtual void FixedStep(float /*fixedDeltaTime*/) {}
    // After Update and the routines that wait on frames and timers: navigation agents.
    virtual void AfterUpdate(float /*deltaTime*/) {}
    // After LateUpdate.
    virtual void Render() {}
    // Before a scene's objects are destroyed (unload or replace).
    virtual void SceneUnloading(Scene& /*scene*/) {}
    // End of the run.
    virtual void Shutdown() {}
};

}  // namespace engine
