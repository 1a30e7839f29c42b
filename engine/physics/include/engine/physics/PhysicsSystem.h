#pragma once
// PhysicsSystem: the collision world's part in the frame (an EngineSystem).
//
// Each fixed step, after FixedUpdate: Rigidbody MovePosition / MoveRotation targets are applied,
// colliders follow their transforms (however they moved since the last step), rigidbody velocities
// are measured, character controllers standing on platforms that carry riders are carried,
// controllers are pushed out of what they overlap, and trigger contacts are gathered and then
// dispatched (no callback runs while the world is being updated).
//
// Install() creates the one system and adds it to the Runtime; calling it again does nothing until
// Runtime::Shutdown, which empties the world and takes the system out (the next boot installs it
// again). Enabling a collider installs it too, so a world never runs without its step.

#include "engine/core/EngineSystem.h"

namespace engine {

class PhysicsSystem final : public EngineSystem {
public:
    static void Install();
    static bool IsInstalled();

    void FixedStep(float fixedDeltaTime) override;
    void SceneUnloading(Scene& scene) override;
    void Shutdown() override;
};

}  // namespace engine
