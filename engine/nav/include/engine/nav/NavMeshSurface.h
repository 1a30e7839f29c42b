#pragma once
// NavMeshSurface: put one in a level scene to give it a navigation mesh. When it wakes it builds the
// mesh with Recast from the scene's static level geometry (enabled, non-trigger box colliders without
// a Rigidbody on the layers of `includeLayers`) and joins the scene's NavMeshLinks to it. Moving
// platforms are not part of the mesh: links carry agents past them. The mesh lasts until the scene
// unloads or the surface is destroyed.
//
// The build runs while the level loads, behind the loading curtain; its time is logged and kept in
// NavMesh::LastBuildMilliseconds(). A link with an end off the mesh is logged (level and object
// named) and leads nowhere; a scene with no walkable geometry gets no mesh (logged).
//
// Fields: agentRadius, agentHeight, agentClimb (metres), agentSlope (degrees), cellSize, cellHeight
// (metres), minRegionArea (square metres: smaller walkable islands, such as stepping stones too small
// for the default, are left off the mesh), includeLayers (layer mask, -1 for all).

#include "engine/core/Behaviour.h"

namespace engine {

class NavMeshSurface final : public Behaviour {
public:
    // Builds the mesh now from the surface's scene (also callable again after the scene changed).
    bool BuildNavMesh();

    void Reflect(Fields& fields) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    float _agentRadius = 0.5f;
    float _agentHeight = 2.0f;
    float _agentClimb = 0.4f;
    float _agentSlope = 45.0f;
    float _cellSize = 0.2f;
    float _cellHeight = 0.1f;
    float _minRegionArea = 2.56f;
    int _includeLayers = -1;
};

}  // namespace engine
