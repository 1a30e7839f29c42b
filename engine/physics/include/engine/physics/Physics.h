#pragma once
// Physics: queries against the collision world, and the layer collision matrix.
//
// Queries see every enabled collider on an active object, character capsules included, at the pose
// the world last synced: the transform at the last fixed step, or later for colliders that were
// enabled, reshaped or moved by a CharacterController since. SyncTransforms() brings every collider
// up to its current transform at once.
// Distances are metres; directions need not be unit length (they are normalised; a zero direction
// finds nothing); distances beyond MaxQueryDistance are cut to it. A query that starts inside a
// collider does not report that collider. Layer masks select colliders by their object's layer.
// Collider pointers in results are valid until the end of the frame.

#include <cstddef>
#include <vector>

#include "engine/core/Mathf.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "engine/physics/QueryTriggerInteraction.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Collider;

class Physics {
public:
    static constexpr int AllLayers = -1;
    static constexpr int IgnoreRaycastLayer = 1 << 2;
    // Every layer but "Ignore Raycast".
    static constexpr int DefaultRaycastLayers = ~IgnoreRaycastLayer;
    static constexpr float MaxQueryDistance = 100000.0f;

    // The nearest collider along the ray within maxDistance. False (and `hit` untouched) when none.
    static bool Raycast(Vector3 origin, Vector3 direction, float maxDistance, int layerMask, RaycastHit& hit,
                        QueryTriggerInteraction queryTriggers = QueryTriggerInteraction::Ignore);
    static bool Raycast(Vector3 origin, Vector3 direction, float maxDistance = Mathf::Infinity,
                        int layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction queryTriggers = QueryTriggerInteraction::Ignore);
    // A sphere of `radius` swept along the ray: the first collider it would touch. hit.Distance is how
    // far the sphere's centre travelled.
    static bool SphereCast(Vector3 origin, float radius, Vector3 direction, float maxDistance, int layerMask,
                           RaycastHit& hit,
                           QueryTriggerInteraction queryTriggers = QueryTriggerInteraction::Ignore);

    // Colliders overlapping an oriented box (half extents in metres), at most maxResults of them,
    // ordered by creation.
    static std::vector<Collider*> OverlapBox(
        Vector3 center, Vector3 halfExtents, Quaternion rotation = Quaternion::Identity(),
        int layerMask = AllLayers, std::size_t maxResults = 256,
        QueryTriggerInteraction queryTriggers = QueryTriggerInteraction::Ignore);
    static std::vector<Collider*> OverlapSphere(
        Vector3 center, float radius, int layerMask = AllLayers, std::size_t maxResults = 256,
        QueryTriggerInteraction queryTriggers = QueryTriggerInteraction::Ignore);

    // The collision matrix: whether colliders on layers a and b block each other (character moves) and
    // produce trigger contacts. Starts from assets/Layers.json; changes last until Runtime::Shutdown.
    // Out-of-range layers are logged and ignored.
    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layerA, int layerB);

    // Moves every collider to its transform's current pose now instead of at the next fixed step.
    static void SyncTransforms();
};

}  // namespace engine
