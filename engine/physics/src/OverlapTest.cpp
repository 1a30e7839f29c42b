/*
 * Decides whether two posed collider shapes overlap by more than a slop, without working out
 * contact points. Two boxes go through a separating-axis test that stops at the first axis that
 * parts them. Any other pairing is handed to Bullet's GJK distance query, whose result is compared
 * with the two margins. Both paths read the world transforms stored in the bodies, so the bodies
 * must be synced before the call.
 */
#include "OverlapTest.h"

#include <algorithm>
#include <cmath>

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <btBulletCollisionCommon.h>

#include "ColliderBody.h"

namespace engine::detail {
namespace {

// Separating-axis test of two oriented boxes (the 15 axes of Gottschalk's OBB tree test).
bool BoxesOverlap(const btBoxShape& boxA, const btTransform& poseA, const btBoxShape& boxB,
                  const btTransform& poseB, btScalar slop) {
    const btVector3 a = boxA.getHalfExtentsWithMargin();
    const btVector3 b = boxB.getHalfExtentsWithMargin();
    const btMatrix3x3& ra = poseA.getBasis();
    const btMatrix3x3& rb = poseB.getBasis();
    // B's axes in A's frame, and the centre offset in A's frame.
    btScalar r[3][3];
    btScalar absR[3][3];
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            r[i][j] = ra.getColumn(i).dot(rb.getColumn(j));
            // The padding keeps rounding from faking a gap on the edge axes when two edges are
            // nearly parallel. It widens every reach slightly, so slop has to be larger than its
            // effect.
            absR[i][j] = std::abs(r[i][j]) + btScalar(1e-6);
        }
    }
    const btVector3 offsetWorld = poseB.getOrigin() - poseA.getOrigin();
    const btScalar t[3] = {offsetWorld.dot(ra.getColumn(0)), offsetWorld.dot(ra.getColumn(1)),
                           offsetWorld.dot(ra.getColumn(2))};
    for (int i = 0; i < 3; ++i) {
        const btScalar reach = a[i] + b[0] * absR[i][0] + b[1] * absR[i][1] + b[2] * absR[i][2];
        // Two aligned boxes of half extent 0.5 with centres 1 apart get a reach of about
        // 1.0000015. Less a slop of 1e-5 that is 0.9999915, so 1 exceeds it and touching faces
        // count as apart.
        if (std::abs(t[i]) > reach - slop) {
            return false;
        }
    }
    for (int j = 0; j < 3; ++j) {
        const btScalar reach = a[0] * absR[0][j] + a[1] * absR[1][j] + a[2] * absR[2][j] + b[j];
        // The offset is projected on B's own axis here, by way of column j of r.
        if (std::abs(t[0] * r[0][j] + t[1] * r[1][j] + t[2] * r[2][j]) > reach - slop) {
            return false;
        }
    }
    for (int i = 0; i < 3; ++i) {
        const int i1 = (i + 1) % 3;
        const int i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            const int j1 = (j + 1) % 3;
            const int j2 = (j + 2) % 3;
            const btScalar reach =
                a[i1] * absR[i2][j] + a[i2] * absR[i1][j] + b[j1] * absR[i][j2] + b[j2] * absR[i][j1];
            const btScalar distance = std::abs(t[i2] * r[i1][j] - t[i1] * r[i2][j]);
            // The axis is A_i x B_j, unnormalised: its length scales the slop, and a parallel pair
            // (length near zero) separates nothing.
            const btScalar axisLength = std::sqrt(std::max(btScalar(0), 1 - r[i][j] * r[i][j]));
            if (distance > reach - slop * axisLength) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace

bool Overlaps(const ColliderBody& a, const ColliderBody& b, float slop) {
    const btCollisionShape* shapeA = a.Shape.get();
    const btCollisionShape* shapeB = b.Shape.get();
    const btTransform& poseA = a.Bullet.getWorldTransform();
    const btTransform& poseB = b.Bullet.getWorldTransform();
    if (shapeA->getShapeType() == BOX_SHAPE_PROXYTYPE && shapeB->getShapeType() == BOX_SHAPE_PROXYTYPE) {
        return BoxesOverlap(*static_cast<const btBoxShape*>(shapeA), poseA,
                            *static_cast<const btBoxShape*>(shapeB), poseB, slop);
    }
    // The casts are unchecked, so both shapes must be convex; the boxes, spheres and capsules
    // built by PhysicsWorld::RebuildShape are.
    const auto* convexA = static_cast<const btConvexShape*>(shapeA);
    const auto* convexB = static_cast<const btConvexShape*>(shapeB);
    btGjkEpaSolver2::sResults results;
    const btVector3 guess = poseB.getOrigin() - poseA.getOrigin();
    // A sphere's core is its centre and its margin is its radius: two spheres of radius 1 with
    // centres 1.5 apart give distance 1.5, below 2, so they overlap. False can also mean that GJK
    // failed, which counts as no overlap.
    if (!btGjkEpaSolver2::Distance(convexA, poseA, convexB, poseB, guess, results)) {
        return results.status == btGjkEpaSolver2::sResults::Penetrating;  // the cores overlap
    }
    // Distance is between the cores; each shape's margin lies around its core.
    return results.distance < convexA->getMargin() + convexB->getMargin() - slop;
}

}  // namespace engine::detail
