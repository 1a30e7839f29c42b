#pragma once
// PhysicsWorld (physics-private): the Bullet collision world (no dynamics) and every collider in it.
//
// One world per run, created when the first collider enters it and destroyed by the physics
// system's Shutdown (colliders still enabled then are detached without callbacks). Bullet owns no
// engine object: each ColliderBody is owned here, and a collider only points at its body.
// Queries walk the broadphase tree themselves. Its pair cache holds only the pairs the trigger pass
// can use (a trigger and something that moves, or two movers one of which is a trigger): the
// broadphase updates them once per step, for every mover at once.

#include <memory>
#include <vector>

#include <btBulletCollisionCommon.h>

#include "ColliderBody.h"
#include "TriggerTracker.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "engine/physics/CollisionFlags.h"
#include "engine/physics/QueryTriggerInteraction.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class CharacterController;
class Collider;
class GameObject;
class Rigidbody;
class Scene;

class PhysicsWorld {
public:
    // The world, created on first use.
    static PhysicsWorld& Get();
    // The world if it exists, else null.
    static PhysicsWorld* Existing();
    // Detaches every collider and rigidbody without callbacks and deletes the world.
    static void Destroy();

    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    void Add(Collider& collider);
    // Takes the collider out; pairs it was in end with Exit (see Collider.h), or silently.
    void Remove(Collider& collider, bool sendExits = true);
    // The collider's shape or trigger flag changed: rebuild it now.
    void Reshape(Collider& collider);
    void AddRigidbody(Rigidbody& body);
    void RemoveRigidbody(Rigidbody& body);

    // The fixed step (order in PhysicsSystem.h).
    void Step(float fixedDeltaTime);
    // Every body to its transform now.
    void SyncAll();
    // Forgets the unloading scene's trigger pairs.
    void DropScene(Scene& scene);

    CollisionFlags Move(CharacterController& controller, Vector3 motion);

    bool Raycast(Vector3 origin, Vector3 direction, float maxDistance, int layerMask,
                 QueryTriggerInteraction triggers, RaycastHit& hit);
    bool SphereCast(Vector3 origin, float radius, Vector3 direction, float maxDistance, int layerMask,
                    QueryTriggerInteraction triggers, RaycastHit& hit);
    // Colliders overlapping `shape` at `transform`, by instance id, at most maxResults.
    std::vector<Collider*> Overlap(btConvexShape& shape, const btTransform& transform, int layerMask,
                                   std::size_t maxResults, QueryTriggerInteraction triggers);

    btCollisionWorld& Bullet() { return *_world; }
    TriggerTracker& Triggers() { return _triggers; }
    // Brings one body to its transform; `force` rebuilds even when the transform has not changed.
    void SyncBody(detail::ColliderBody& body, bool force);
    // Places a controller's capsule with its centre at `center` (world).
    void PlaceCapsule(detail::ColliderBody& body, Vector3 center);
    // A controller's capsule grown by `skinWidth` (see ColliderBody::SkinShape).
    static btCollisionShape& SkinShape(detail::ColliderBody& body, float skinWidth);
    // The world centre of a controller's capsule for its transform now.
    static Vector3 CapsuleCenter(const CharacterController& controller);

private:
    void RefreshAttachments();
    void ApplyRigidbodyTargets();
    void MeasureRigidbodies(float fixedDeltaTime);
    void CarryRiders();
    void GatherTriggerContacts();
    void RebuildShape(detail::ColliderBody& body, const detail::ShapeDims& dims);

    // Takes the body out of the broadphase and back in, so that its pairs are found again under
    // its new static and trigger flags.
    void Reinsert(detail::ColliderBody& body);

    std::unique_ptr<btDefaultCollisionConfiguration> _configuration;
    std::unique_ptr<btCollisionDispatcher> _dispatcher;
    std::unique_ptr<btOverlapFilterCallback> _pairFilter;
    std::unique_ptr<btHashedOverlappingPairCache> _pairCache;
    std::unique_ptr<btDbvtBroadphase> _broadphase;
    std::unique_ptr<btCollisionWorld> _world;

    std::vector<std::unique_ptr<detail::ColliderBody>> _bodies;
    // The character controllers' bodies in _bodies order, gathered by Step's pass over every body
    // so that carrying and recovery walk only these (nothing adds or removes a body in between).
    std::vector<detail::ColliderBody*> _stepControllers;
    std::vector<Rigidbody*> _rigidbodies;
    bool _attachmentsDirty = false;
    TriggerTracker _triggers;
};

}  // namespace engine
