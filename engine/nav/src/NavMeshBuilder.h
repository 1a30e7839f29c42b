#pragma once
// Recast build of one single-tile Detour mesh from a triangle soup and off-mesh links.

#include <string>
#include <vector>

#include "engine/core/Vector3.h"

namespace engine::detail {

struct NavBuildSettings {
    float AgentRadius = 0.5f;
    float AgentHeight = 2.0f;
    float AgentClimb = 0.4f;
    float AgentSlope = 45.0f;
    float CellSize = 0.2f;
    float CellHeight = 0.1f;
    // Walkable islands smaller than this (square metres, after the agent's clearance is taken off
    // their edges) are dropped from the mesh. 2.56 m² is 64 cells of 0.2 m.
    float MinRegionArea = 2.56f;
};

struct NavLinkInput {
    Vector3 Start;
    Vector3 End;
    float Radius = 1.0f;
    bool Bidirectional = false;
};

struct NavBuildResult {
    // Detour tile data, allocated with dtAlloc; the navmesh takes it over (DT_TILE_FREE_DATA).
    unsigned char* Data = nullptr;
    int DataSize = 0;
    int PolygonCount = 0;
    std::string Error;  // set when Data is null
};

// `vertices` holds x, y, z per vertex; `triangles` three indices each, wound so that floors face +Y
// (counter-clockwise seen from above in Recast's terms).
NavBuildResult BuildNavMeshData(const std::vector<float>& vertices, const std::vector<int>& triangles,
                                const std::vector<NavLinkInput>& links, const NavBuildSettings& settings);

}  // namespace engine::detail
