/*
 * Turns a triangle soup and a list of links into one block of Detour tile data. Recast first
 * voxelises the triangles, filters out what an agent cannot stand on, and derives regions,
 * contours, polygons and a detail mesh, each stage reading the result of an earlier one. The links
 * are then flattened into parallel arrays and packed with the polygons. A failing stage ends the
 * build with an error message, while RecastParts releases what was allocated so far.
 */
#include "NavMeshBuilder.h"

#include <Recast.h>
#include <DetourAlloc.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace engine::detail {
namespace {

// Given to polygons and links alike, so a query filter that includes this bit can use both.
constexpr unsigned short kWalkFlag = 1;

// Owns the intermediate Recast objects so that each early return frees them. The free functions
// accept null, which covers stages not reached. Copying it would free the same objects twice.
struct RecastParts {
    rcHeightfield* Solid = nullptr;
    rcCompactHeightfield* Compact = nullptr;
    rcContourSet* Contours = nullptr;
    rcPolyMesh* Mesh = nullptr;
    rcPolyMeshDetail* Detail = nullptr;
    ~RecastParts() {
        rcFreeHeightField(Solid);
        rcFreeCompactHeightfield(Compact);
        rcFreeContourSet(Contours);
        rcFreePolyMesh(Mesh);
        rcFreePolyMeshDetail(Detail);
    }
};

NavBuildResult Fail(std::string message) {
    NavBuildResult result;
    result.Error = std::move(message);
    return result;
}

}  // namespace

NavBuildResult BuildNavMeshData(const std::vector<float>& vertices, const std::vector<int>& triangles,
                                const std::vector<NavLinkInput>& links, const NavBuildSettings& settings) {
    // Three floats make a vertex and three indices a triangle.
    const int vertexCount = static_cast<int>(vertices.size() / 3);
    const int triangleCount = static_cast<int>(triangles.size() / 3);
    if (vertexCount == 0 || triangleCount == 0) {
        return Fail("no walkable geometry");
    }
    // False turns off Recast's own logging and timers.
    rcContext context(false);
    rcConfig config{};
    config.cs = settings.CellSize;
    config.ch = settings.CellHeight;
    config.walkableSlopeAngle = settings.AgentSlope;
    // Recast counts in whole cells, so the sizes are rounded to the cautious side: height and
    // radius up, climb down. With cells of 0.2, a radius of 0.5 is 2.5 cells and becomes 3; with a
    // cell height of 0.1, a climb of 0.45 becomes 4.
    config.walkableHeight = static_cast<int>(std::ceil(settings.AgentHeight / config.ch));
    config.walkableClimb = static_cast<int>(std::floor(settings.AgentClimb / config.ch));
    config.walkableRadius = static_cast<int>(std::ceil(settings.AgentRadius / config.cs));
    config.maxEdgeLen = static_cast<int>(12.0f / config.cs);
    config.maxSimplificationError = 1.3f;
    // Converts an area in square metres to a count of cells: 2.56 with cells of 0.2 gives 2.56 /
    // 0.04 = 64. At least 1 is kept for very small areas.
    config.minRegionArea = std::max(1, static_cast<int>(std::lround(settings.MinRegionArea / (config.cs * config.cs))));
    config.mergeRegionArea = 400;
    config.maxVertsPerPoly = 6;
    config.detailSampleDist = 6.0f * config.cs;
    config.detailSampleMaxError = config.ch;
    // The grid is sized from the geometry alone; link ends do not widen it.
    rcCalcBounds(vertices.data(), vertexCount, config.bmin, config.bmax);
    // Links may reach a little past the geometry; the bounds only need to hold the floors.
    rcCalcGridSize(config.bmin, config.bmax, config.cs, &config.width, &config.height);

    RecastParts parts;
    parts.Solid = rcAllocHeightfield();
    if (parts.Solid == nullptr ||
        !rcCreateHeightfield(&context, *parts.Solid, config.width, config.height, config.bmin, config.bmax,
                             config.cs, config.ch)) {
        return Fail("the heightfield could not be created");
    }
    // Starts as 0, the unwalkable area. Marking changes only triangles whose normal points up
    // within the slope limit, so their winding matters. Steep ones keep 0 but are still rasterised
    // and so stand as obstacles.
    std::vector<unsigned char> areas(static_cast<std::size_t>(triangleCount), 0);
    rcMarkWalkableTriangles(&context, config.walkableSlopeAngle, vertices.data(), vertexCount, triangles.data(),
                            triangleCount, areas.data());
    if (!rcRasterizeTriangles(&context, vertices.data(), vertexCount, triangles.data(), areas.data(),
                              triangleCount, *parts.Solid, config.walkableClimb)) {
        return Fail("the geometry could not be rasterised");
    }
    // The order counts: the first filter makes low steps, such as kerbs, walkable again, and the
    // next two then remove spans at ledges and under ceilings too low for the agent.
    rcFilterLowHangingWalkableObstacles(&context, config.walkableClimb, *parts.Solid);
    rcFilterLedgeSpans(&context, config.walkableHeight, config.walkableClimb, *parts.Solid);
    rcFilterWalkableLowHeightSpans(&context, config.walkableHeight, *parts.Solid);

    // The conditions run left to right and each call needs the one before it. Eroding by the
    // agent's radius keeps its centre clear of walls and edges, and the distance field must exist
    // before regions are grown from it.
    parts.Compact = rcAllocCompactHeightfield();
    if (parts.Compact == nullptr ||
        !rcBuildCompactHeightfield(&context, config.walkableHeight, config.walkableClimb, *parts.Solid,
                                   *parts.Compact) ||
        !rcErodeWalkableArea(&context, config.walkableRadius, *parts.Compact) ||
        !rcBuildDistanceField(&context, *parts.Compact) ||
        !rcBuildRegions(&context, *parts.Compact, 0, config.minRegionArea, config.mergeRegionArea)) {
        return Fail("the walkable regions could not be built");
    }
    parts.Contours = rcAllocContourSet();
    if (parts.Contours == nullptr ||
        !rcBuildContours(&context, *parts.Compact, config.maxSimplificationError, config.maxEdgeLen,
                         *parts.Contours)) {
        return Fail("the region contours could not be built");
    }
    parts.Mesh = rcAllocPolyMesh();
    if (parts.Mesh == nullptr || !rcBuildPolyMesh(&context, *parts.Contours, config.maxVertsPerPoly, *parts.Mesh)) {
        return Fail("the polygon mesh could not be built");
    }
    parts.Detail = rcAllocPolyMeshDetail();
    // Samples heights from the compact heightfield, so that the surface follows the ground more
    // closely than the flat polygons do.
    if (parts.Detail == nullptr ||
        !rcBuildPolyMeshDetail(&context, *parts.Mesh, *parts.Compact, config.detailSampleDist,
                               config.detailSampleMaxError, *parts.Detail)) {
        return Fail("the detail mesh could not be built");
    }
    // Geometry may pass every stage and still leave nothing, for example when all of it is too
    // steep or narrower than the eroded margin.
    if (parts.Mesh->npolys == 0) {
        return Fail("no walkable polygons");
    }
    // Polygon flags 0 never pass a query filter: every walkable polygon gets the walk flag.
    for (int i = 0; i < parts.Mesh->npolys; ++i) {
        if (parts.Mesh->areas[i] == RC_WALKABLE_AREA) {
            parts.Mesh->flags[i] = kWalkFlag;
        }
    }

    // Parallel arrays with one entry per link, except the vertices, which take six floats: the
    // start point, then the end point. They must stay in step, since Detour reads them all by the
    // same link index.
    std::vector<float> linkVertices;
    std::vector<float> linkRadii;
    std::vector<unsigned short> linkFlags;
    std::vector<unsigned char> linkAreas;
    std::vector<unsigned char> linkDirections;
    std::vector<unsigned int> linkIds;
    for (std::size_t i = 0; i < links.size(); ++i) {
        const NavLinkInput& link = links[i];
        for (const Vector3& p : {link.Start, link.End}) {
            linkVertices.insert(linkVertices.end(), {p.x, p.y, p.z});
        }
        linkRadii.push_back(link.Radius);
        linkFlags.push_back(kWalkFlag);
        linkAreas.push_back(0);
        // Without the flag Detour lets the link be crossed only from start to end.
        linkDirections.push_back(link.Bidirectional ? DT_OFFMESH_CON_BIDIR : 0);
        // The link's index in `links` is its user id, so a connection in the mesh can be traced
        // back to its input.
        linkIds.push_back(static_cast<unsigned int>(i));
    }

    dtNavMeshCreateParams params{};
    // These are borrowed pointers into `parts` and the link arrays, so both must outlive the call
    // to dtCreateNavMeshData, which copies the contents into its own block.
    params.verts = parts.Mesh->verts;
    params.vertCount = parts.Mesh->nverts;
    params.polys = parts.Mesh->polys;
    params.polyAreas = parts.Mesh->areas;
    params.polyFlags = parts.Mesh->flags;
    params.polyCount = parts.Mesh->npolys;
    params.nvp = parts.Mesh->nvp;
    params.detailMeshes = parts.Detail->meshes;
    params.detailVerts = parts.Detail->verts;
    params.detailVertsCount = parts.Detail->nverts;
    params.detailTris = parts.Detail->tris;
    params.detailTriCount = parts.Detail->ntris;
    params.offMeshConVerts = linkVertices.empty() ? nullptr : linkVertices.data();
    params.offMeshConRad = linkRadii.empty() ? nullptr : linkRadii.data();
    params.offMeshConFlags = linkFlags.empty() ? nullptr : linkFlags.data();
    params.offMeshConAreas = linkAreas.empty() ? nullptr : linkAreas.data();
    params.offMeshConDir = linkDirections.empty() ? nullptr : linkDirections.data();
    params.offMeshConUserID = linkIds.empty() ? nullptr : linkIds.data();
    params.offMeshConCount = static_cast<int>(links.size());
    // In world units here, unlike the cell counts of the same names in the Recast config.
    params.walkableHeight = settings.AgentHeight;
    params.walkableRadius = settings.AgentRadius;
    params.walkableClimb = settings.AgentClimb;
    rcVcopy(params.bmin, parts.Mesh->bmin);
    rcVcopy(params.bmax, parts.Mesh->bmax);
    params.cs = config.cs;
    params.ch = config.ch;
    params.buildBvTree = true;

    NavBuildResult result;
    // Detour allocates the block with dtAlloc and hands it over in result.Data; it outlives
    // `parts`, and whoever takes the result must release it with dtFree or pass its ownership to a
    // dtNavMesh.
    if (!dtCreateNavMeshData(&params, &result.Data, &result.DataSize)) {
        return Fail("the Detour mesh data could not be created");
    }
    // Counts walkable ground polygons only; Detour adds a further polygon for a link it stores.
    result.PolygonCount = parts.Mesh->npolys;
    return result;
}

}  // namespace engine::detail
