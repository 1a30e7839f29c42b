/*
 * Draws the current navigation mesh into its scene as thin boxes: one along each triangle edge and
 * up to eight along each off-mesh link's arc. SetVisible stores the wish and calls Refresh, which
 * compares it with the NavWorld and destroys or builds the overlay's root object. One shared state
 * holds the wish, the root and the mesh generation it was drawn from, so a rebuilt mesh shows when
 * Refresh next runs.
 */
#include "engine/nav/NavMeshDebugOverlay.h"

#include <memory>
#include <vector>

#include "NavWorld.h"
#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/nav/NavMesh.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace engine {
namespace {

struct OverlayState {
    // What the caller asked for; it can be true while nothing is drawn, for want of a mesh.
    bool Visible = false;
    Ref<GameObject> Root;
    unsigned Generation = 0;
    int Pieces = 0;
    std::shared_ptr<Material> EdgeMaterial = std::make_shared<Material>(Color{0.2f, 1.0f, 0.35f, 1.0f});
    std::shared_ptr<Material> LinkMaterial = std::make_shared<Material>(Color{1.0f, 0.55f, 0.1f, 1.0f});
};

OverlayState& State() {
    static OverlayState state;
    return state;
}

// A thin box from `a` to `b`, lifted a little off the ground so it shows over the floor.
void Segment(GameObject& root, Vector3 a, Vector3 b, float thickness, const std::shared_ptr<Material>& material) {
    const Vector3 lift(0, 0.05f, 0);
    const Vector3 along = b - a;
    const float length = along.Magnitude();
    // Points less than 1 mm apart give LookRotation no usable direction, so no piece is made or
    // counted.
    if (length < 1e-3f) {
        return;
    }
    GameObject* piece = GameObject::Create("NavDebugPiece", root.GetScene());
    piece->GetTransform().SetParent(&root.GetTransform(), false);
    piece->GetTransform().SetPosition((a + b) * 0.5f + lift);
    piece->GetTransform().SetRotation(Quaternion::LookRotation(along));
    piece->GetTransform().SetLocalScale(Vector3(thickness, thickness, length));
    auto* renderer = piece->AddComponent<MeshRenderer>();
    renderer->SetMaterial(material);
    ++State().Pieces;
}

void Build(Scene& scene) {
    OverlayState& state = State();
    GameObject* root = GameObject::Create("NavMeshDebugOverlay", &scene);
    state.Root = root;
    state.Pieces = 0;
    const std::vector<Vector3> triangles = NavMesh::DebugTriangles();
    // An edge shared by two triangles is drawn once for each of them.
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        for (int k = 0; k < 3; ++k) {
            Segment(*root, triangles[i + k], triangles[i + (k + 1) % 3], 0.04f, state.EdgeMaterial);
        }
    }
    for (const OffMeshLinkData& link : NavMesh::DebugLinks()) {
        // The leap's arc, as the bots take it: 2 m high at the middle.
        Vector3 previous = link.StartPos;
        for (int step = 1; step <= 8; ++step) {
            const float t = static_cast<float>(step) / 8.0f;
            // t - t² peaks at 0.25 for t = 0.5, so the factor 8 adds 2 m there and nothing at
            // either end.
            const Vector3 next = Vector3::Lerp(link.StartPos, link.EndPos, t) + Vector3(0, 8.0f * (t - t * t), 0);
            Segment(*root, previous, next, 0.08f, state.LinkMaterial);
            previous = next;
        }
    }
}

}  // namespace

void NavMeshDebugOverlay::SetVisible(bool visible) {
    State().Visible = visible;
    Refresh();
}

bool NavMeshDebugOverlay::IsVisible() {
    return State().Visible;
}

int NavMeshDebugOverlay::PieceCount() {
    return State().Root.Get() != nullptr ? State().Pieces : 0;
}

void NavMeshDebugOverlay::Refresh() {
    OverlayState& state = State();
    const NavWorld* world = NavWorld::Existing();
    const bool wanted = state.Visible && world != nullptr && world->HasMesh() && world->Owner() != nullptr;
    GameObject* root = state.Root.Get();
    // wanted implies a world, so the generation is read only when world is not null. Clearing root
    // here lets the block below redraw in the same call.
    if (root != nullptr && (!wanted || state.Generation != world->Generation())) {
        Object::Destroy(root);
        state.Root = nullptr;
        root = nullptr;
    }
    if (wanted && root == nullptr) {
        state.Generation = world->Generation();
        Build(*const_cast<Scene*>(world->Owner()));
    }
}

}  // namespace engine
