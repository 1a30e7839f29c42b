/*
 * Answers mesh queries by forwarding them to the one NavWorld, if it exists. Points are first
 * snapped to the mesh with FindNearest, which also yields the polygon reference that Detour's
 * searches start from. CalculatePath then works in two stages, a chain of polygons and the corners
 * pulled straight through it. Nothing here creates a world, so a query before any mesh returns its
 * empty answer.
 */
#include "engine/nav/NavMesh.h"

#include "NavWorld.h"

namespace engine {
namespace {

constexpr Vector3 kPathExtents{2.0f, 4.0f, 2.0f};
// Caps both the polygon chain and the corner list of one path, as both buffers in CalculatePath
// are sized by it.
constexpr int kMaxPathPolys = 512;

}  // namespace

bool NavMesh::IsBuilt() {
    const NavWorld* world = NavWorld::Existing();
    return world != nullptr && world->HasMesh();
}

const Scene* NavMesh::OwnerScene() {
    const NavWorld* world = NavWorld::Existing();
    return world != nullptr ? world->Owner() : nullptr;
}

bool NavMesh::SamplePosition(Vector3 point, float maxDistance, Vector3& onMesh) {
    const NavWorld* world = NavWorld::Existing();
    dtPolyRef ref = 0;
    Vector3 nearest;
    // The search covers a box, whose corners lie further away than maxDistance. With maxDistance
    // 1, a point 0.9 off in both x and z is inside the box but about 1.27 away, so the distance
    // test refuses it. `onMesh` is written only on success.
    if (world == nullptr || !world->FindNearest(point, Vector3(maxDistance, maxDistance, maxDistance), ref, nearest) ||
        Vector3::Distance(nearest, point) > maxDistance) {
        return false;
    }
    onMesh = nearest;
    return true;
}

bool NavMesh::CalculatePath(Vector3 from, Vector3 to, std::vector<Vector3>& corners) {
    // Cleared before any early return, so a failed query never leaves the caller with corners of
    // an earlier path.
    corners.clear();
    const NavWorld* world = NavWorld::Existing();
    dtPolyRef startRef = 0;
    dtPolyRef endRef = 0;
    Vector3 start;
    Vector3 end;
    if (world == nullptr || !world->FindNearest(from, kPathExtents, startRef, start) ||
        !world->FindNearest(to, kPathExtents, endRef, end)) {
        return false;
    }
    dtPolyRef path[kMaxPathPolys];
    int pathCount = 0;
    const float startPos[3] = {start.x, start.y, start.z};
    const float endPos[3] = {end.x, end.y, end.z};
    const dtStatus status = world->Query()->findPath(startRef, endRef, startPos, endPos, &world->Filter(), path,
                                                     &pathCount, kMaxPathPolys);
    if (dtStatusFailed(status) || pathCount == 0) {
        return false;
    }
    float straight[kMaxPathPolys * 3];
    int straightCount = 0;
    float target[3] = {endPos[0], endPos[1], endPos[2]};
    // A partial path ends at the polygon nearest the goal: walk the corners to that point.
    if (path[pathCount - 1] != endRef) {
        world->Query()->closestPointOnPoly(path[pathCount - 1], endPos, target, nullptr);
    }
    world->Query()->findStraightPath(startPos, target, path, pathCount, straight, nullptr, nullptr, &straightCount,
                                     kMaxPathPolys);
    for (int i = 0; i < straightCount; ++i) {
        corners.emplace_back(straight[i * 3], straight[i * 3 + 1], straight[i * 3 + 2]);
    }
    // Both tests matter: a chain cut off at kMaxPathPolys ends on another polygon, and Detour
    // flags a search that could not reach the goal as partial. The corners gathered so far stay in
    // place either way.
    return path[pathCount - 1] == endRef && (status & DT_PARTIAL_RESULT) == 0;
}

int NavMesh::PolygonCount() {
    const NavWorld* world = NavWorld::Existing();
    return world != nullptr ? world->PolygonCount() : 0;
}

double NavMesh::LastBuildMilliseconds() {
    const NavWorld* world = NavWorld::Existing();
    return world != nullptr ? world->LastBuildMilliseconds() : 0.0;
}

std::vector<Vector3> NavMesh::DebugTriangles() {
    std::vector<Vector3> points;
    const NavWorld* world = NavWorld::Existing();
    if (world == nullptr || !world->HasMesh()) {
        return points;
    }
    const dtNavMesh& mesh = *world->Mesh();
    for (int t = 0; t < mesh.getMaxTiles(); ++t) {
        const dtMeshTile* tile = mesh.getTile(t);
        // A tile slot without a header holds no data.
        if (tile == nullptr || tile->header == nullptr) {
            continue;
        }
        for (int p = 0; p < tile->header->polyCount; ++p) {
            const dtPoly& poly = tile->polys[p];
            // Links are stored among the polygons but have no surface to draw; DebugLinks returns
            // them.
            if (poly.getType() == DT_POLYTYPE_OFFMESH_CONNECTION) {
                continue;
            }
            const dtPolyDetail& detail = tile->detailMeshes[p];
            for (int j = 0; j < detail.triCount; ++j) {
                // Each detail triangle takes four bytes: three vertex indices and a byte of edge
                // flags, which is skipped here.
                const unsigned char* tri = &tile->detailTris[(detail.triBase + j) * 4];
                for (int k = 0; k < 3; ++k) {
                    // Indices below vertCount name the polygon's own corners, the rest its extra
                    // detail vertices. In a polygon of 5 corners, index 3 is a corner and index 6
                    // is detail vertex vertBase + 1.
                    const float* v = tri[k] < poly.vertCount
                                         ? &tile->verts[poly.verts[tri[k]] * 3]
                                         : &tile->detailVerts[(detail.vertBase + tri[k] - poly.vertCount) * 3];
                    points.emplace_back(v[0], v[1], v[2]);
                }
            }
        }
    }
    return points;
}

std::vector<OffMeshLinkData> NavMesh::DebugLinks() {
    const NavWorld* world = NavWorld::Existing();
    return world != nullptr ? world->Links() : std::vector<OffMeshLinkData>{};
}

void NavMesh::Clear() {
    if (NavWorld* world = NavWorld::Existing()) {
        world->ClearMesh();
    }
}

}  // namespace engine
