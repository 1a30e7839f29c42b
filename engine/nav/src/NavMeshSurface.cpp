/*
 * Turns a level's static boxes and link components into the navigation mesh that agents walk on.
 * On Awake the surface installs the navigation system and builds: it gathers world-space triangles
 * and link ends from the scene, has the builder make Detour tile data of them, and hands that data
 * to the shared NavWorld. Link ends are checked last, because the check queries the new mesh.
 * Destroying a surface clears the mesh if its scene owns it.
 */
#include "engine/nav/NavMeshSurface.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "NavMeshBuilder.h"
#include "NavWorld.h"
#include "engine/core/Debug.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeRegistry.h"
#include "engine/nav/NavMeshLink.h"
#include "engine/nav/NavigationSystem.h"
#include "engine/physics/BoxCollider.h"

namespace engine {
namespace {

// Appends the box's 12 triangles, each wound so that its normal points out of the box.
void AddBox(const BoxCollider& box, std::vector<float>& vertices, std::vector<int>& triangles) {
    const Transform& transform = box.GetTransform();
    const Vector3 half = box.Size() * 0.5f;
    const Vector3 center = box.Center();
    // Indices count through the whole soup, so this box's corners start after those already added:
    // the second box starts at 8.
    const int base = static_cast<int>(vertices.size() / 3);
    for (int i = 0; i < 8; ++i) {
        // The bits of i pick the side on each axis: i = 5 (binary 101) is the corner at +x, -y,
        // +z.
        const Vector3 local(center.x + ((i & 1) != 0 ? half.x : -half.x), center.y + ((i & 2) != 0 ? half.y : -half.y),
                            center.z + ((i & 4) != 0 ? half.z : -half.z));
        const Vector3 world = transform.TransformPoint(local);
        vertices.insert(vertices.end(), {world.x, world.y, world.z});
    }
    // Faces by corner index (bit 0: +x, bit 1: +y, bit 2: +z) with their outward local axis.
    struct Face {
        int Corners[4];
        Vector3 Outward;
    };
    // Corners run around the rim of each face, so a cut from the first to the third gives two
    // triangles that cover it. Their winding differs from face to face and is settled below.
    static constexpr Face kFaces[6] = {
        {{0, 2, 6, 4}, {-1, 0, 0}}, {{1, 3, 7, 5}, {1, 0, 0}}, {{0, 1, 5, 4}, {0, -1, 0}},
        {{2, 3, 7, 6}, {0, 1, 0}},  {{0, 1, 3, 2}, {0, 0, -1}}, {{4, 5, 7, 6}, {0, 0, 1}},
    };
    auto corner = [&](int index) {
        const std::size_t at = static_cast<std::size_t>(base + index) * 3;
        return Vector3(vertices[at], vertices[at + 1], vertices[at + 2]);
    };
    for (const Face& face : kFaces) {
        const Vector3 outward = transform.TransformDirection(face.Outward);
        for (const auto& tri : {std::array<int, 3>{face.Corners[0], face.Corners[1], face.Corners[2]},
                                std::array<int, 3>{face.Corners[0], face.Corners[2], face.Corners[3]}}) {
            int a = tri[0];
            int b = tri[1];
            int c = tri[2];
            // Take the top face's first triangle, 2, 3, 7, on an unturned unit box: its edges are
            // (1, 0, 0) and (1, 0, 1), their cross product is (0, -1, 0), and the dot with the
            // outward (0, 1, 0) is -1. The swap makes it 2, 7, 3, which faces up as the builder
            // needs for a floor.
            const Vector3 normal = Vector3::Cross(corner(b) - corner(a), corner(c) - corner(a));
            if (Vector3::Dot(normal, outward) < 0.0f) {
                std::swap(b, c);
            }
            triangles.insert(triangles.end(), {base + a, base + b, base + c});
        }
    }
}

}  // namespace

void NavMeshSurface::Reflect(Fields& fields) {
    fields.Field("agentRadius", _agentRadius);
    fields.Field("agentHeight", _agentHeight);
    fields.Field("agentClimb", _agentClimb);
    fields.Field("agentSlope", _agentSlope);
    fields.Field("cellSize", _cellSize);
    fields.Field("cellHeight", _cellHeight);
    fields.Field("minRegionArea", _minRegionArea);
    fields.Field("includeLayers", _includeLayers);
}

void NavMeshSurface::Awake() {
    NavigationSystem::Install();
    BuildNavMesh();
}

void NavMeshSurface::OnDestroy() {
    // Existing, not Get, so that teardown does not create a world. The owner test keeps a surface
    // of one scene from clearing a mesh that was since built for another.
    NavWorld* world = NavWorld::Existing();
    if (world != nullptr && world->Owner() == GetGameObject().GetScene()) {
        world->ClearMesh();
    }
}

bool NavMeshSurface::BuildNavMesh() {
    const auto started = std::chrono::steady_clock::now();
    Scene* scene = GetGameObject().GetScene();
    const std::string level = scene != nullptr ? scene->Name() : std::string("?");
    // Written as !(x > 0) so that NaN is refused too; x <= 0 would let it through.
    if (!(_cellSize > 0.0f) || !(_cellHeight > 0.0f) || !(_agentRadius > 0.0f) || !(_agentHeight > 0.0f) ||
        !(_minRegionArea >= 0.0f) || !std::isfinite(_minRegionArea)) {
        Debug::LogError("NavMeshSurface on '" + GetGameObject().Name() + "' in level '" + level +
                        "': cell and agent sizes must be above 0 (and minRegionArea 0 or more); the level has no "
                        "navigation mesh");
        return false;
    }

    std::vector<float> vertices;
    std::vector<int> triangles;
    std::vector<detail::NavLinkInput> links;
    std::vector<const NavMeshLink*> linkObjects;
    if (scene != nullptr) {
        for (GameObject* object : scene->AllGameObjects()) {
            if (object->IsDestroying() || !object->ActiveInHierarchy()) {
                continue;
            }
            // Bit n of the mask stands for layer n: a mask of 8 takes layer 3, as 8 >> 3 is 1. The
            // mask filters boxes only; links count on any layer.
            const bool onLayer = ((static_cast<unsigned>(_includeLayers) >> object->Layer()) & 1U) != 0;
            for (BoxCollider* box : object->GetComponents<BoxCollider>()) {
                if (onLayer && box->Enabled() && !box->IsTrigger() && box->IsStatic()) {
                    AddBox(*box, vertices, triangles);
                }
            }
            for (NavMeshLink* link : object->GetComponents<NavMeshLink>()) {
                if (link->Enabled()) {
                    // The radius is half the width but never less than the agent's: with a width
                    // of 0.6 and an agent radius of 0.5 it is 0.5, not 0.3.
                    links.push_back(detail::NavLinkInput{link->WorldStart(), link->WorldEnd(),
                                                         std::max(link->Width() * 0.5f, _agentRadius),
                                                         link->Bidirectional()});
                    // Kept in step with links: entry i of both is the same link, so the check at
                    // the end can name its object.
                    linkObjects.push_back(link);
                }
            }
        }
    }

    detail::NavBuildSettings settings;
    settings.AgentRadius = _agentRadius;
    settings.AgentHeight = _agentHeight;
    settings.AgentClimb = _agentClimb;
    settings.AgentSlope = _agentSlope;
    settings.CellSize = _cellSize;
    settings.CellHeight = _cellHeight;
    settings.MinRegionArea = _minRegionArea;
    detail::NavBuildResult built = detail::BuildNavMeshData(vertices, triangles, links, settings);
    NavWorld& world = NavWorld::Get();
    if (built.Data == nullptr) {
        // A failed rebuild also drops the earlier mesh, so agents do not go on walking a mesh that
        // no longer matches the level.
        world.ClearMesh();
        Debug::LogError("NavMeshSurface on '" + GetGameObject().Name() + "' in level '" + level + "': " +
                        built.Error + "; the level has no navigation mesh");
        return false;
    }
    std::vector<OffMeshLinkData> linkData;
    for (const detail::NavLinkInput& link : links) {
        linkData.push_back(OffMeshLinkData{link.Start, link.End, true});
    }
    const double milliseconds =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
    // SetMesh takes charge of built.Data whether it succeeds or fails, so it must not be freed or
    // used here afterwards. The time passed in was taken before this call and leaves out Detour's
    // own set-up.
    if (!world.SetMesh(built.Data, built.DataSize, scene, linkData, built.PolygonCount, milliseconds)) {
        Debug::LogError("NavMeshSurface on '" + GetGameObject().Name() + "' in level '" + level +
                        "': Detour refused the mesh; the level has no navigation mesh");
        return false;
    }

    // A link end that no polygon reaches leads nowhere: say which, once, when the level loads.
    for (std::size_t i = 0; i < links.size(); ++i) {
        for (const auto& [which, point] : {std::pair{"start", links[i].Start}, std::pair{"end", links[i].End}}) {
            dtPolyRef ref = 0;
            Vector3 nearest;
            const Vector3 extents(links[i].Radius, _agentClimb, links[i].Radius);
            const bool near = world.FindNearest(point, extents, ref, nearest);
            const float dx = nearest.x - point.x;
            const float dz = nearest.z - point.z;
            // The search box reaches further at its corners than the link's radius, so the
            // horizontal distance is tested as well: with radius 1, a point 0.9 off in both x and
            // z lies in the box, but 1.62 > 1 rules it out. A bad end is only logged; the build
            // still succeeds.
            if (!near || dx * dx + dz * dz > links[i].Radius * links[i].Radius) {
                Debug::LogError("NavMeshLink on '" + linkObjects[i]->GetGameObject().Name() + "' in level '" + level +
                                "': its " + which + " " + Debug::Describe(point) +
                                " is off the navigation mesh; nothing can take the link");
            }
        }
    }
    char timing[64];
    std::snprintf(timing, sizeof timing, "%.1f ms", milliseconds);
    Debug::Log("NavMeshSurface: level '" + level + "' has a navigation mesh of " +
               std::to_string(built.PolygonCount) + " polygons and " + std::to_string(links.size()) +
               " links, built in " + timing);
    return true;
}

PEAKRUN_REGISTER_COMPONENT(NavMeshSurface);

}  // namespace engine
