#pragma once
// NavMesh: queries on the current navigation mesh (one at a time: the mesh of the active level,
// built by its NavMeshSurface when the level loads, see NavMeshSurface.h).
//
// Points are world positions on walkable ground (an agent's feet). All calls are main-thread only.
// Without a mesh every query answers "nothing" (false, empty).

#include <string>
#include <vector>

#include "engine/core/Vector3.h"
#include "engine/nav/OffMeshLinkData.h"

namespace engine {

class Scene;

class NavMesh {
public:
    static bool IsBuilt();
    // The scene whose surface built the current mesh, or null.
    static const Scene* OwnerScene();
    // The closest point on the mesh within `maxDistance` of `point` (false when there is none).
    static bool SamplePosition(Vector3 point, float maxDistance, Vector3& onMesh);
    // True when a path on the mesh (links included) leads from `from` to `to`; `corners` gets the
    // straight path's corners. A path that ends short of `to` is partial: false, corners kept.
    static bool CalculatePath(Vector3 from, Vector3 to, std::vector<Vector3>& corners);
    static int PolygonCount();
    // Wall-clock milliseconds the last build took.
    static double LastBuildMilliseconds();
    // The mesh's detail triangles (three points each) and its links, for the debug overlay.
    static std::vector<Vector3> DebugTriangles();
    static std::vector<OffMeshLinkData> DebugLinks();
    // Forgets the mesh (its agents stop until a new one is built).
    static void Clear();
};

}  // namespace engine
