// World queries: rays (nearest hit, exact point and normal, masks, triggers, starting inside),
// sphere casts, box and sphere overlaps, and when the world sees a collider that moved.

#include <gtest/gtest.h>

#include "PhysicsFixture.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"

using namespace engine;
using peakrun::testing::PhysicsFixture;

namespace {

// Sets up a few colliders through the shared fixture, asks the static Physics queries about them
// and compares the answers with values worked out by hand from positions and sizes. Box takes full
// edge lengths, so a 2 m box at z = 5 has its near face at z = 4, and most expected distances come
// from that kind of sum. The ray and sphere cast tests reuse one RaycastHit, which a successful
// query overwrites. No step runs before the first query of a test, so a new collider has to be
// visible at once; later transform changes wait for a step or SyncTransforms.
class QueryTest : public PhysicsFixture {};

// The tolerance applies to each axis on its own, not to the distance between the points. The
// checks are EXPECT and not ASSERT, so one failure still reports the other axes.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST_F(QueryTest, RayHitsTheNearestColliderWithPointNormalAndDistance) {
    // The far box is made first, so an answer that merely followed creation order would be wrong.
    BoxCollider* far = Box("far", {0.0f, 0.0f, 10.0f}, {2.0f, 2.0f, 2.0f});
    BoxCollider* near = Box("near", {0.0f, 0.0f, 5.0f}, {2.0f, 2.0f, 2.0f});
    RaycastHit hit;
    // The direction has length 2 on purpose: the hit must still be at distance 4, in world units,
    // so the query may not scale its result by the direction's length.
    ASSERT_TRUE(Physics::Raycast({0.0f, 0.5f, 0.0f}, {0.0f, 0.0f, 2.0f}, 100.0f, Physics::AllLayers, hit));
    EXPECT_EQ(hit.Collider, near);
    ExpectNear(hit.Point, {0.0f, 0.5f, 4.0f}, 1e-3f);
    ExpectNear(hit.Normal, {0.0f, 0.0f, -1.0f}, 1e-4f);
    EXPECT_NEAR(hit.Distance, 4.0f, 1e-3f);

    // From behind, the far box's back face.
    ASSERT_TRUE(Physics::Raycast({0.0f, 0.5f, 20.0f}, Vector3::Back(), 100.0f, Physics::AllLayers, hit));
    // Coming from z = 20, the ray meets the far box, which spans z 9 to 11, at z = 11. The normal
    // therefore points along +Z, back towards the ray's origin.
    EXPECT_EQ(hit.Collider, far);
    ExpectNear(hit.Normal, {0.0f, 0.0f, 1.0f}, 1e-4f);
    // The near face is at 4.0, so a ray of length 3.9 ends just short of it.
    EXPECT_FALSE(Physics::Raycast({0.0f, 0.5f, 0.0f}, Vector3::Forward(), 3.9f, Physics::AllLayers));
}

TEST_F(QueryTest, RayNormalsAreExactOnTurnedBoxesSpheresAndCapsules) {
    Box("turned", {0.0f, 0.0f, 5.0f}, {2.0f, 2.0f, 2.0f}, {0.0f, 30.0f, 0.0f});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0.0f, 0.0f, 0.0f}, Vector3::Forward(), 10.0f, Physics::AllLayers, hit));
    // The normal belongs to the face and turns with the box. It is not the reversed ray direction,
    // which would be plain Back here.
    ExpectNear(hit.Normal, Quaternion::Euler(0.0f, 30.0f, 0.0f) * Vector3::Back(), 1e-3f);

    GameObject* ball = GameObject::Create("ball");
    ball->GetTransform().SetPosition({10.0f, 0.0f, 5.0f});
    ball->AddComponent<SphereCollider>()->SetRadius(1.0f);
    ASSERT_TRUE(Physics::Raycast({10.6f, 0.0f, 0.0f}, Vector3::Forward(), 10.0f, Physics::AllLayers, hit));
    // The ray passes 0.6 beside the centre of a unit sphere, so it enters 0.8 before the centre:
    // sqrt(1 - 0.36) = 0.8, giving z = 4.2 and a normal of (0.6, 0, -0.8).
    const float z = 5.0f - std::sqrt(1.0f - 0.36f);
    ExpectNear(hit.Point, {10.6f, 0.0f, z}, 1e-3f);
    ExpectNear(hit.Normal, Vector3{0.6f, 0.0f, z - 5.0f}.Normalized(), 1e-3f);

    GameObject* pill = GameObject::Create("pill");
    pill->GetTransform().SetPosition({20.0f, 0.0f, 5.0f});
    auto* capsule = pill->AddComponent<CapsuleCollider>();
    // Lying along X with height 4, the capsule reaches x = 21, where the ray passes. Upright it
    // would stay within its radius of x = 20 and be missed.
    capsule->SetDirection(CapsuleCollider::XAxis);
    capsule->SetHeight(4.0f);
    ASSERT_TRUE(Physics::Raycast({21.0f, 0.3f, 0.0f}, Vector3::Forward(), 10.0f, Physics::AllLayers, hit));
    EXPECT_EQ(hit.Collider, capsule);
    // At x = 21 the ray meets the straight part, so the normal has no X component. With a radius
    // of 0.5, the height of 0.3 gives 0.3 / 0.5 = 0.6, and the rest is -0.8 along Z.
    ExpectNear(hit.Normal, Vector3{0.0f, 0.6f, -0.8f}, 1e-3f);
}

TEST_F(QueryTest, RayRespectsLayerMasksAndIgnoresTriggersUnlessAsked) {
    // Along the ray the near faces lie at 0.75 (hidden), 1.5 (zone), 4 (ground) and 9 (wall). Each
    // query below must pass over the closer ones for the right reason to reach its answer.
    BoxCollider* ground = Box("ground", {0.0f, 0.0f, 5.0f}, {2.0f, 2.0f, 2.0f});
    ground->GetGameObject().SetLayer(LayerMask::NameToLayer("Ground"));
    BoxCollider* wall = Box("wall", {0.0f, 0.0f, 10.0f}, {2.0f, 2.0f, 2.0f});
    BoxCollider* zone = Box("zone", {0.0f, 0.0f, 2.0f}, {2.0f, 2.0f, 1.0f});
    zone->SetIsTrigger(true);
    BoxCollider* hidden = Box("hidden", {0.0f, 0.0f, 1.0f}, {2.0f, 2.0f, 0.5f});
    hidden->GetGameObject().SetLayer(LayerMask::NameToLayer("Ignore Raycast"));

    RaycastHit hit;
    ASSERT_TRUE(
        Physics::Raycast({0.0f, 0.0f, 0.0f}, Vector3::Forward(), 100.0f, Physics::DefaultRaycastLayers, hit));
    EXPECT_EQ(hit.Collider, ground) << "triggers and Ignore Raycast are skipped by default";
    // The inverted mask drops the layers of ground and hidden. The zone is still passed over
    // because it is a trigger, which leaves the wall.
    ASSERT_TRUE(Physics::Raycast({0.0f, 0.0f, 0.0f}, Vector3::Forward(), 100.0f,
                                 ~LayerMask::GetMask({"Ground", "Ignore Raycast"}), hit));
    EXPECT_EQ(hit.Collider, wall);
    // Once triggers count, the zone at 1.5 comes before the ground at 4, while hidden at 0.75 is
    // still kept out by its layer.
    ASSERT_TRUE(Physics::Raycast({0.0f, 0.0f, 0.0f}, Vector3::Forward(), 100.0f,
                                 Physics::DefaultRaycastLayers, hit, QueryTriggerInteraction::Collide));
    EXPECT_EQ(hit.Collider, zone);
    ASSERT_TRUE(Physics::Raycast({0.0f, 0.0f, 0.0f}, Vector3::Forward(), 100.0f, Physics::AllLayers, hit));
    EXPECT_EQ(hit.Collider, hidden);
    // An empty mask selects no layer, so nothing can be hit.
    EXPECT_FALSE(Physics::Raycast({0.0f, 0.0f, 0.0f}, Vector3::Forward(), 100.0f, 0));
}

TEST_F(QueryTest, RayStartingInsideAColliderDoesNotReportIt) {
    // The room spans z -2 to 2 around the origin of the ray. Its far wall at z = 2 must not count
    // as a hit on the way out, so the answer is the box whose near face is at z = 5.
    Box("room", {0.0f, 0.0f, 0.0f}, {4.0f, 4.0f, 4.0f});
    BoxCollider* beyond = Box("beyond", {0.0f, 0.0f, 6.0f}, {2.0f, 2.0f, 2.0f});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0.0f, 0.0f, 0.0f}, Vector3::Forward(), 100.0f, Physics::AllLayers, hit));
    EXPECT_EQ(hit.Collider, beyond);
}

TEST_F(QueryTest, DegenerateRaysFindNothing) {
    Box("box", {0.0f, 0.0f, 5.0f}, {2.0f, 2.0f, 2.0f});
    // Zero direction, zero length and negative length each give a plain miss. The last ray, with
    // the default length, hits the same box and so shows that the misses come from the arguments.
    EXPECT_FALSE(Physics::Raycast({0.0f, 0.0f, 0.0f}, Vector3::Zero(), 100.0f));
    EXPECT_FALSE(Physics::Raycast({0.0f, 0.0f, 0.0f}, Vector3::Forward(), 0.0f));
    EXPECT_FALSE(Physics::Raycast({0.0f, 0.0f, 0.0f}, Vector3::Forward(), -1.0f));
    EXPECT_TRUE(Physics::Raycast({0.0f, 0.0f, 0.0f}, Vector3::Forward()));
}

TEST_F(QueryTest, SphereCastStopsWhereTheSphereFirstTouches) {
    BoxCollider* wall = Box("wall", {0.0f, 0.0f, 5.0f}, {4.0f, 4.0f, 2.0f});
    RaycastHit hit;
    ASSERT_TRUE(
        Physics::SphereCast({1.5f, 0.0f, 0.0f}, 0.5f, Vector3::Forward(), 10.0f, Physics::AllLayers, hit));
    EXPECT_EQ(hit.Collider, wall);
    // Distance is how far the centre travels: the face is at z = 4 and the radius is 0.5, so it
    // stops after 3.5. The point, in contrast, lies on the wall's surface at z = 4.
    EXPECT_NEAR(hit.Distance, 3.5f, 2e-3f);
    ExpectNear(hit.Normal, Vector3::Back(), 1e-3f);
    ExpectNear(hit.Point, {1.5f, 0.0f, 4.0f}, 2e-3f);
    // Passing beside the wall's edge with a hair to spare.
    EXPECT_FALSE(
        Physics::SphereCast({2.51f, 0.0f, 0.0f}, 0.5f, Vector3::Forward(), 10.0f, Physics::AllLayers, hit));
}

TEST_F(QueryTest, OverlapBoxFindsWhatItTouchesWithinMaskAndLimit) {
    BoxCollider* a = Box("a", {0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f});
    BoxCollider* b = Box("b", {1.4f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f});
    b->GetGameObject().SetLayer(9);
    Box("far", {5.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f});
    BoxCollider* zone = Box("zone", {0.0f, 0.0f, 0.0f}, {0.5f, 0.5f, 0.5f});
    zone->SetIsTrigger(true);
    GameObject* ball = GameObject::Create("ball");
    ball->GetTransform().SetPosition({0.0f, 1.2f, 0.0f});
    auto* sphere = ball->AddComponent<SphereCollider>();

    // The vectors are compared in order, so these checks also fix the order of the results. The
    // trigger zone is left out by default.
    EXPECT_EQ(Physics::OverlapBox({0.7f, 0.0f, 0.0f}, {0.5f, 0.5f, 0.5f}), (std::vector<Collider*>{a, b}));
    EXPECT_EQ(Physics::OverlapBox({0.7f, 0.0f, 0.0f}, {0.5f, 0.5f, 0.5f}, Quaternion::Identity(), 1 << 9),
              (std::vector<Collider*>{b}));
    // With a limit of 1 the count alone is checked, which leaves open whether a or b is returned.
    EXPECT_EQ(Physics::OverlapBox({0.7f, 0.0f, 0.0f}, {0.5f, 0.5f, 0.5f}, Quaternion::Identity(),
                                  Physics::AllLayers, 1)
                  .size(),
              1u);
    // This small box sits at the centre of both a and zone, and Collide is what lets the trigger
    // into the result.
    EXPECT_EQ(Physics::OverlapBox({0.0f, 0.0f, 0.0f}, {0.1f, 0.1f, 0.1f}, Quaternion::Identity(),
                                  Physics::AllLayers, 8, QueryTriggerInteraction::Collide),
              (std::vector<Collider*>{a, zone}));
    // A thin upright post between the box and the ball touches both; laid flat it touches neither.
    EXPECT_EQ(Physics::OverlapBox({0.0f, 0.6f, 0.0f}, {0.05f, 0.3f, 0.05f}),
              (std::vector<Collider*>{a, sphere}));
    // The gap runs from the box's top at y = 0.5 to the ball's bottom at y = 0.7. The turn about Z
    // swaps the post's 0.3 and 0.05 extents, so it no longer spans that gap.
    EXPECT_TRUE(
        Physics::OverlapBox({0.0f, 0.6f, 0.0f}, {0.05f, 0.3f, 0.05f}, Quaternion::Euler(0.0f, 0.0f, 90.0f))
            .empty());
    EXPECT_EQ(Physics::OverlapSphere({0.0f, 2.0f, 0.0f}, 0.5f), (std::vector<Collider*>{sphere}));
}

TEST_F(QueryTest, MovedStaticColliderIsSeenAtTheNextStepOrAtSyncTransforms) {
    BoxCollider* box = Box("box", {0.0f, 0.0f, 5.0f}, {2.0f, 2.0f, 2.0f});
    box->GetTransform().SetPosition({0.0f, 0.0f, 20.0f});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0.0f, 0.0f, 0.0f}, Vector3::Forward(), 100.0f, Physics::AllLayers, hit));
    EXPECT_NEAR(hit.Distance, 4.0f, 1e-3f) << "the world still has it where it was";
    Step(1, 0.02f);
    ASSERT_TRUE(Physics::Raycast({0.0f, 0.0f, 0.0f}, Vector3::Forward(), 100.0f, Physics::AllLayers, hit));
    EXPECT_NEAR(hit.Distance, 19.0f, 1e-3f);

    // Scaling by 4 along Z stretches the half depth from 1 to 4, so the near face moves from 19 to
    // 20 - 4 = 16. SyncTransforms makes this visible without a step.
    box->GetTransform().SetLocalScale({1.0f, 1.0f, 4.0f});
    Physics::SyncTransforms();
    ASSERT_TRUE(Physics::Raycast({0.0f, 0.0f, 0.0f}, Vector3::Forward(), 100.0f, Physics::AllLayers, hit));
    EXPECT_NEAR(hit.Distance, 16.0f, 1e-3f);

    // A child follows its parent.
    GameObject* parent = GameObject::Create("parent");
    box->GetTransform().SetParent(&parent->GetTransform());
    // Only the parent is moved. The box's centre goes from z = 20 to 10, and its scaled half depth
    // of 4 puts the near face at 6.
    parent->GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
    Step(1, 0.02f);
    ASSERT_TRUE(Physics::Raycast({0.0f, 0.0f, 0.0f}, Vector3::Forward(), 100.0f, Physics::AllLayers, hit));
    EXPECT_NEAR(hit.Distance, 6.0f, 1e-3f);
}

TEST_F(QueryTest, ColliderSettersReshapeAtOnceAndBoundsFollow) {
    BoxCollider* box = Box("box", {0.0f, 0.0f, 5.0f}, {2.0f, 2.0f, 2.0f});
    // Unlike a transform change, a setter needs no step or sync: the half depth becomes 3 and the
    // near face is at 2 straight away.
    box->SetSize({2.0f, 2.0f, 6.0f});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0.0f, 0.0f, 0.0f}, Vector3::Forward(), 100.0f, Physics::AllLayers, hit));
    EXPECT_NEAR(hit.Distance, 2.0f, 1e-3f);
    box->SetCenter({0.0f, 0.0f, 1.0f});
    // The centre offset is added to the object's position, 5 + 1 = 6, and Extents are half sizes,
    // so a depth of 6 reads as 3.
    const Bounds bounds = box->GetBounds();
    ExpectNear(bounds.Center, {0.0f, 0.0f, 6.0f}, 1e-4f);
    ExpectNear(bounds.Extents, {1.0f, 1.0f, 3.0f}, 1e-4f);
    box->SetEnabled(false);
    EXPECT_FALSE(Physics::Raycast({0.0f, 0.0f, 0.0f}, Vector3::Forward(), 100.0f));
}

}  // namespace
