#pragma once
// NavigationSystem: the navigation mesh's part in the frame (an EngineSystem, AfterUpdate hook).
//
// Each frame, after Update and the routines: agents waiting for a mesh join it; agents that reach an
// off-mesh link leave the crowd and are flagged on it; the crowd advances by the scaled frame time
// (nothing moves at time scale 0); agents' transforms follow the crowd; agents crossing a link on
// their own move along it. A scene unloading drops the mesh it built.
//
// Install() adds the one system to the Runtime (again after each Runtime::Shutdown); surfaces and
// agents install it when they wake.

#include "engine/core/EngineSystem.h"

namespace engine {

class NavWorld;

class NavigationSystem final : public EngineSystem {
public:
    static void Install();
    static bool IsInstalled();

    void AfterUpdate(float deltaTime) override;
    void SceneUnloading(Scene& scene) override;
    void Shutdown() override;

private:
    static void TakeOverLinks(NavWorld& world, float deltaTime);
};

}  // namespace engine
