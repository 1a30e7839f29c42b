/*
 * Checks the arguments of physics queries and layer rules and passes them on. Queries go to the
 * PhysicsWorld only if one already exists, so a query never creates a world and simply finds
 * nothing without one. Layer rules live in LayerTable instead and can be set before there is a
 * world.
 */
#include "engine/physics/Physics.h"

#include <algorithm>
#include <cmath>

#include "BulletMath.h"
#include "LayerTable.h"
#include "PhysicsWorld.h"
#include "engine/core/Debug.h"
#include "engine/physics/PhysicsSystem.h"

namespace engine {
namespace {

bool IsLayer(int layer) {
    return layer >= 0 && layer < LayerTable::kCount;
}

}  // namespace

bool Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance, int layerMask, RaycastHit& hit,
                      QueryTriggerInteraction queryTriggers) {
    PhysicsWorld* world = PhysicsWorld::Existing();
    return world != nullptr && world->Raycast(origin, direction, maxDistance, layerMask, queryTriggers, hit);
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance, int layerMask,
                      QueryTriggerInteraction queryTriggers) {
    RaycastHit hit;
    return Raycast(origin, direction, maxDistance, layerMask, hit, queryTriggers);
}

bool Physics::SphereCast(Vector3 origin, float radius, Vector3 direction, float maxDistance, int layerMask,
                         RaycastHit& hit, QueryTriggerInteraction queryTriggers) {
    PhysicsWorld* world = PhysicsWorld::Existing();
    return world != nullptr &&
           world->SphereCast(origin, radius, direction, maxDistance, layerMask, queryTriggers, hit);
}

std::vector<Collider*> Physics::OverlapBox(Vector3 center, Vector3 halfExtents, Quaternion rotation,
                                           int layerMask, std::size_t maxResults,
                                           QueryTriggerInteraction queryTriggers) {
    PhysicsWorld* world = PhysicsWorld::Existing();
    const Vector3 half{std::abs(halfExtents.x), std::abs(halfExtents.y), std::abs(halfExtents.z)};
    // One finite check on the sum is enough: the parts are not negative, so an infinity or NaN in
    // one of them cannot be cancelled by another.
    if (world == nullptr || maxResults == 0 || !std::isfinite(half.x + half.y + half.z)) {
        return {};
    }
    btBoxShape box(detail::ToBt(half));
    const float thinnest = std::min({half.x, half.y, half.z});
    // The margin lies inside the box and must stay below its thinnest half extent. A half extent
    // of 0.02 gives 0.01 instead of 0.04, and a completely flat box still gets 0.00005.
    box.setMargin(std::min(btScalar(0.04), btScalar(0.5) * std::max(thinnest, 1e-4f)));
    return world->Overlap(box, detail::MakeTransform(center, rotation.Normalized()), layerMask, maxResults,
                          queryTriggers);
}

std::vector<Collider*> Physics::OverlapSphere(Vector3 center, float radius, int layerMask,
                                              std::size_t maxResults, QueryTriggerInteraction queryTriggers) {
    PhysicsWorld* world = PhysicsWorld::Existing();
    // Written as a negated comparison so that a NaN radius is refused along with zero and negative
    // ones.
    if (world == nullptr || maxResults == 0 || !(radius > 0.0f)) {
        return {};
    }
    btSphereShape sphere(radius);
    return world->Overlap(sphere, detail::MakeTransform(center), layerMask, maxResults, queryTriggers);
}

void Physics::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    if (!IsLayer(layerA) || !IsLayer(layerB)) {
        Debug::LogError("Physics::IgnoreLayerCollision: layers " + std::to_string(layerA) + " and " +
                        std::to_string(layerB) + " are not both 0..31");
        return;
    }
    PhysicsSystem::Install();  // so that Runtime::Shutdown forgets the change
    LayerTable::Current().SetCollides(layerA, layerB, !ignore);
}

bool Physics::GetIgnoreLayerCollision(int layerA, int layerB) {
    if (!IsLayer(layerA) || !IsLayer(layerB)) {
        // Unlike the setter, a bad layer is not logged here; it just reads as not ignored.
        return false;
    }
    return !LayerTable::Current().Collides(layerA, layerB);
}

// Queries do not sync poses themselves, so call this after moving a Transform if a query before
// the next step must see the move.
void Physics::SyncTransforms() {
    if (PhysicsWorld* world = PhysicsWorld::Existing()) {
        world->SyncAll();
    }
}

}  // namespace engine
