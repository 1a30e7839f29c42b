/*
 * Connects the physics world to the runtime: one static system object is registered once, and its
 * fixed steps, scene unloads and shutdown are passed on to the world if there is one. Shutdown
 * clears the installed flag, so a later Install registers the system again.
 */
#include "engine/physics/PhysicsSystem.h"

#include "LayerTable.h"
#include "PhysicsWorld.h"
#include "engine/core/Runtime.h"

namespace engine {
namespace {

struct SystemState {
    PhysicsSystem System;
    bool Installed = false;
};

// Built on first use, so Install works even when called during static initialisation.
SystemState& State() {
    static SystemState state;
    return state;
}

}  // namespace

void PhysicsSystem::Install() {
    SystemState& state = State();
    if (!state.Installed) {
        state.Installed = true;
        Runtime::AddSystem(&state.System);
    }
}

bool PhysicsSystem::IsInstalled() {
    return State().Installed;
}

void PhysicsSystem::FixedStep(float fixedDeltaTime) {
    if (PhysicsWorld* world = PhysicsWorld::Existing()) {
        world->Step(fixedDeltaTime);
    }
}

void PhysicsSystem::SceneUnloading(Scene& scene) {
    if (PhysicsWorld* world = PhysicsWorld::Existing()) {
        world->DropScene(scene);
    }
}

void PhysicsSystem::Shutdown() {
    // Colliders still enabled are detached without callbacks; the scenes are unloaded after this.
    PhysicsWorld::Destroy();
    LayerTable::Reset();
    State().Installed = false;
}

}  // namespace engine
