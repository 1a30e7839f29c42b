#pragma once
// QueryFilter (physics-private): which bodies a ray, sweep or contact query may meet, and the
// Bullet callbacks that apply it. Filtering happens here rather than in Bullet's group/mask bits so
// that layer changes and the collision matrix apply at once.

#include <vector>

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletCollisionCommon.h>

#include "ColliderBody.h"
#include "LayerTable.h"
#include "engine/core/GameObject.h"

namespace engine::detail {

inline int LayerOf(const ColliderBody& body) {
    return body.Object->Layer() & 31;
}

struct QueryFilter {
    unsigned LayerMask = 0xFFFFFFFFu;          // layers of bodies accepted
    bool Triggers = false;                     // triggers are met too
    const ColliderBody* Self = nullptr;        // never met
    const GameObject* SelfObject = nullptr;    // colliders on this object are never met
    int SelfLayer = -1;                        // >= 0: only layers that collide with it
    const GameObject* IgnoreObject = nullptr;  // a carrier: its colliders are not obstacles
    const Rigidbody* IgnoreBody = nullptr;

    bool Accepts(const btCollisionObject* object) const {
        const ColliderBody* body = BodyOf(object);
        if (body == nullptr || body == Self || (body->Trigger && !Triggers)) {
            return false;
        }
        const int layer = LayerOf(*body);
        if ((LayerMask >> layer & 1u) == 0) {
            return false;
        }
        if (SelfObject != nullptr && body->Object == SelfObject) {
            return false;
        }
        if (SelfLayer >= 0 && !LayerTable::Loaded().Collides(SelfLayer, layer)) {
            return false;
        }
        if (IgnoreObject != nullptr && body->Object == IgnoreObject) {
            return false;
        }
        return IgnoreBody == nullptr || body->Attached.Get() != IgnoreBody;
    }
};

struct FilteredRayCallback : btCollisionWorld::ClosestRayResultCallback {
    FilteredRayCallback(const btVector3& from, const btVector3& to, const QueryFilter& filter)
        : ClosestRayResultCallback(from, to), Filter(filter) {
        // The GJK ray cast gives exact points and normals on spheres and capsules; the default one
        // is off by centimetres.
        m_flags = btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
    }
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return Filter.Accepts(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    }
    QueryFilter Filter;
};

// The closest hit of a sweep, skipping surfaces the shape touches but moves away from or along
// (a sweep that starts in contact would otherwise stop at once).
struct FilteredSweepCallback : btCollisionWorld::ClosestConvexResultCallback {
    FilteredSweepCallback(const btVector3& from, const btVector3& to, const QueryFilter& filter)
        : ClosestConvexResultCallback(from, to), Filter(filter), Direction((to - from).normalized()) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return Filter.Accepts(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
        const btVector3 normal =
            normalInWorldSpace
                ? result.m_hitNormalLocal
                : result.m_hitCollisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        if (normal.dot(Direction) > btScalar(-1e-4)) {
            return m_closestHitFraction;
        }
        return ClosestConvexResultCallback::addSingleResult(result, normalInWorldSpace);
    }
    QueryFilter Filter;
    btVector3 Direction;
};

// Every body that overlaps the query object (negative distance), each once with its deepest point.
struct OverlapCallback : btCollisionWorld::ContactResultCallback {
    struct Found {
        ColliderBody* Body = nullptr;
        btScalar Distance = 0;  // negative: penetration depth
        btVector3 Normal;       // from the body towards the query object
    };

    OverlapCallback(const btCollisionObject* query, const QueryFilter& filter)
        : Query(query), Filter(filter) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return Filter.Accepts(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    }
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* wrap0, int, int,
                             const btCollisionObjectWrapper* wrap1, int, int) override {
        if (point.getDistance() >= btScalar(0)) {
            return 0;
        }
        // The normal is on object 1, pointing at object 0.
        const bool queryIsFirst = wrap0->getCollisionObject() == Query;
        ColliderBody* other =
            BodyOf(queryIsFirst ? wrap1->getCollisionObject() : wrap0->getCollisionObject());
        if (other == nullptr) {
            return 0;
        }
        const btVector3 normal = queryIsFirst ? point.m_normalWorldOnB : -point.m_normalWorldOnB;
        for (Found& found : Hits) {
            if (found.Body == other) {
                if (point.getDistance() < found.Distance) {
                    found.Distance = point.getDistance();
                    found.Normal = normal;
                }
                return 0;
            }
        }
        Hits.push_back({other, point.getDistance(), normal});
        return 0;
    }

    const btCollisionObject* Query;
    QueryFilter Filter;
    std::vector<Found> Hits;
};

}  // namespace engine::detail
