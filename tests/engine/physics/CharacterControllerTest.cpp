// CharacterController: collide and slide on Bullet sweeps, as the course needs it: slopes against the
// slope limit, steps against the step offset, thin walls at speed, standing still, ledges and
// downhill walks, penetration recovery, platforms that lift, carry and turn a rider, and disabling.

#include <gtest/gtest.h>

#include <cmath>

#include "PhysicsFixture.h"
#include "engine/core/Mathf.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"

using namespace engine;
using peakrun::testing::PhysicsFixture;
using peakrun::testing::PlatformMover;
using peakrun::testing::Walker;

namespace {

// Each test builds a course from boxes or moving platforms, places a character and moves it,
// either by calling Move directly or by attaching a Walker and running frames. The Walker keeps
// the last collision flags and counts the frames spent on the ground, which shows a short loss of
// contact that the end state would hide. Results are read as the position of the feet, and
// expected values come from box faces, capsule radius and skin width. Parameterised suites place
// their cases close to each side of a limit.
class CharacterControllerTest : public PhysicsFixture {};

// --- slopes --------------------------------------------------------------------------------------

struct SlopeCase {
    float Degrees;
    bool Climbable;
};

class SlopeTest : public PhysicsFixture, public ::testing::WithParamInterface<SlopeCase> {};

// Both outcomes share one course, and the limit of 45 degrees alone decides between them.
TEST_P(SlopeTest, SlopeWithinTheLimitIsClimbedAndSteeperOneIsAWall) {
    const SlopeCase slope = GetParam();
    Floor();
    // A 10 m ramp rising towards +Z whose top face starts at floor level at z = 2.
    const Quaternion tilt = Quaternion::Euler(-slope.Degrees, 0.0f, 0.0f);
    // The line where the ramp's top face meets the floor; the expected heights are measured from
    // here.
    const Vector3 lowerEdge{0.0f, 0.0f, 2.0f};
    // In the box's own frame its near top edge is at (0, 0.5, -5), half of the 1 m thickness and
    // the 10 m length. Taking that rotated offset away from lowerEdge gives the centre that puts
    // the edge there at every angle.
    Box("ramp", lowerEdge - tilt * Vector3{0.0f, 0.5f, -5.0f}, {4.0f, 1.0f, 10.0f},
        {-slope.Degrees, 0.0f, 0.0f});
    CharacterController* hero = Character({0.0f, 0.0f, 0.0f});
    hero->SetSlopeLimit(45.0f);
    Walker* walker = Walk(hero, {0.0f, 0.0f, 3.0f});

    Run(2.0f);

    const Vector3 feet = Feet(hero);
    if (slope.Climbable) {
        EXPECT_GT(feet.y, 0.8f) << "did not climb the " << slope.Degrees << " degree slope";
        EXPECT_GT(feet.z, 3.0f);
        EXPECT_TRUE(hero->IsGrounded());
        // Standing on the ramp a skin off its surface: the end sphere's centre is radius + skin
        // from the plane, so the capsule's lowest point is (r + skin) / cos - r above it.
        const float cosine = std::cos(slope.Degrees * Mathf::Deg2Rad);
        // Height of the ramp under the feet: at 30 degrees and z = 5 it is 3 * tan 30, about 1.73.
        const float surface = (feet.z - lowerEdge.z) * std::tan(slope.Degrees * Mathf::Deg2Rad);
        const float lift = (hero->Radius() + hero->SkinWidth()) / cosine - hero->Radius();
        EXPECT_NEAR(feet.y, surface + lift, 0.01f);
    } else {
        EXPECT_LT(feet.y, 0.1f) << "climbed the " << slope.Degrees << " degree slope";
        EXPECT_LT(feet.z, lowerEdge.z);
        // Guards the other side: a character that never reached the ramp would also be below 0.1.
        EXPECT_GT(feet.z, lowerEdge.z - 1.0f) << "did not reach the foot of the slope";
        // A slope over the limit has to count as a side hit, not as ground.
        EXPECT_TRUE(HasFlags(walker->LastFlags, CollisionFlags::Sides));
        EXPECT_TRUE(hero->IsGrounded()) << "the floor still holds it";
    }
}

// 44.9 and 45.1 lie a tenth of a degree on each side of the limit that the test sets.
INSTANTIATE_TEST_SUITE_P(Limit45, SlopeTest,
                         ::testing::Values(SlopeCase{30.0f, true}, SlopeCase{44.9f, true},
                                           SlopeCase{45.1f, false}, SlopeCase{60.0f, false}),
                         [](const auto& tp) {
                             // Test names may not contain a point, so the angle is given in
                             // tenths: 30.0 becomes Degrees300.
                             return "Degrees" + std::to_string(static_cast<int>(tp.param.Degrees * 10));
                         });

// --- steps ---------------------------------------------------------------------------------------

struct StepCase {
    float Height;
    bool Climbs;
};

class StepTest : public PhysicsFixture, public ::testing::WithParamInterface<StepCase> {};

// Walks at 3 m/s for 1.5 s. Free walking would cover 4.5 m, well past the step's front face.
TEST_P(StepTest, StepUpToTheStepOffsetIsClimbedAndAHigherOneBlocks) {
    const StepCase step = GetParam();
    Floor();
    Box("step", {0.0f, step.Height * 0.5f, 4.0f}, {4.0f, step.Height, 4.0f});  // front face at z = 2
    CharacterController* hero = Character({0.0f, 0.0f, 0.0f});
    hero->SetStepOffset(0.3f);
    Walk(hero, {0.0f, 0.0f, 3.0f});

    Run(1.5f);

    const Vector3 feet = Feet(hero);
    if (step.Climbs) {
        EXPECT_GT(feet.z, 2.5f) << "did not get onto the " << step.Height << " step";
        // On top, the feet rest a skin width above the surface.
        EXPECT_NEAR(feet.y, step.Height + hero->SkinWidth(), 0.03f);
        EXPECT_TRUE(hero->IsGrounded());
    } else {
        // Blocked, the front of the capsule stops at the face, so the feet stay about a radius
        // before z = 2.
        EXPECT_LT(feet.z, 2.0f - hero->Radius() + 0.05f) << "went past the " << step.Height << " step";
        EXPECT_LT(feet.y, 0.1f);
    }
}

INSTANTIATE_TEST_SUITE_P(Offset30cm, StepTest,
                         ::testing::Values(StepCase{0.1f, true}, StepCase{0.25f, true}, StepCase{0.29f, true},
                                           StepCase{0.31f, false}, StepCase{0.6f, false}),
                         [](const auto& tp) {
                             // Adding 0.5 rounds to the nearest centimetre; a plain cast could
                             // turn 0.29 into 28, because its float value times 100 may fall just
                             // below 29.
                             return "Height" + std::to_string(static_cast<int>(tp.param.Height * 100 + 0.5f));
                         });

TEST_F(CharacterControllerTest, CharacterInTheAirDoesNotStepUp) {
    Box("step", {0.0f, 0.145f, 4.0f}, {4.0f, 0.29f, 4.0f});       // climbable from the ground (see StepTest)
    CharacterController* hero = Character({0.0f, -0.08f, 0.0f});  // no floor: hanging in the air
    ASSERT_FALSE(hero->IsGrounded());

    // One Move of 2 m and no frames run, so the sweep and slide of a single call are tested alone.
    const CollisionFlags flags = hero->Move({0.0f, 0.0f, 2.0f});

    // Exact equality: Below must not be set either, since nothing is under the character.
    EXPECT_EQ(flags, CollisionFlags::Sides);
    EXPECT_LT(Feet(hero).z, 2.0f - hero->Radius());
    EXPECT_LT(Feet(hero).y, 0.01f);
}

// --- thin walls at speed -------------------------------------------------------------------------

class ThinWallTest : public PhysicsFixture, public ::testing::WithParamInterface<float> {};

// At 10 m/s the character covers 0.2 m in a 50 Hz frame and 10 m in a one-second frame, both more
// than the 0.1 m wall, so checking only the end position would miss it.
TEST_P(ThinWallTest, FastCharacterDoesNotTunnelThroughAThinWall) {
    const float frameTime = GetParam();
    Floor();
    Box("wall", {0.0f, 1.5f, 3.0f}, {6.0f, 3.0f, 0.1f});
    CharacterController* hero = Character({0.0f, 0.0f, 0.0f});
    Walk(hero, {0.0f, 0.0f, 10.0f});

    // With the one-second frame time this comes to two long steps.
    Run(2.0f, frameTime);

    // The wall's near face is at 3 - 0.05 = 2.95, and the centre must stay a radius before it.
    EXPECT_LT(Feet(hero).z, 3.0f - 0.05f - hero->Radius() + 0.01f);
    // The lower bound makes sure the character came up to the wall and was not held back earlier.
    EXPECT_GT(Feet(hero).z, 3.0f - 0.05f - hero->Radius() - hero->SkinWidth() - 0.05f) << "stopped short";
}

INSTANTIATE_TEST_SUITE_P(FrameTimes, ThinWallTest, ::testing::Values(1.0f / 50.0f, 1.0f),
                         [](const auto& tp) { return tp.param < 0.5f ? "Frame50Hz" : "FrameOneSecond"; });

// --- standing, ledges, slopes down ---------------------------------------------------------------

TEST_F(CharacterControllerTest, StandingStillWithAConstantFallPushStaysGroundedWithoutSinking) {
    Floor();
    CharacterController* hero = Character({0.0f, 0.0f, 0.0f});
    // With no walking speed only the Walker's steady downward push is left, so sinking, creeping
    // or jitter would come from the controller itself.
    Walker* walker = Walk(hero, {});
    const float start = Feet(hero).y;

    Run(5.0f);

    // Equal counts mean that not one frame was spent off the ground.
    EXPECT_EQ(walker->GroundedFrames, walker->Frames);
    EXPECT_NEAR(Feet(hero).y, start, 1e-3f);
    EXPECT_NEAR(Feet(hero).x, 0.0f, 1e-4f);
    EXPECT_NEAR(Feet(hero).z, 0.0f, 1e-4f);
    EXPECT_TRUE(HasFlags(walker->LastFlags, CollisionFlags::Below));
    EXPECT_NEAR(hero->Velocity().y, 0.0f, 1e-3f);
}

TEST_F(CharacterControllerTest, WalkingDownASlopeWithAGentlePushStaysGroundedEveryFrame) {
    Floor();
    const float degrees = 30.0f;
    const Quaternion tilt = Quaternion::Euler(degrees, 0.0f, 0.0f);  // falling towards +Z
    // Height 5 * sin 30 = 2.5: the upper end of the 10 m ramp when its middle lies level with the
    // floor.
    const Vector3 upperEdge{0.0f, 5.0f * std::sin(degrees * Mathf::Deg2Rad), -1.0f};
    // Placed by its upper near edge, with the same corner offset as the ramp in SlopeTest.
    Box("ramp", upperEdge - tilt * Vector3{0.0f, 0.5f, -5.0f}, {4.0f, 1.0f, 10.0f}, {degrees, 0.0f, 0.0f});
    // A flat approach from z = -7 to -1, level with the ramp's upper edge, so the walk also
    // crosses the brow where contact is easily lost.
    Box("top", {0.0f, upperEdge.y - 0.5f, -4.0f}, {4.0f, 1.0f, 6.0f});
    CharacterController* hero = Character({0.0f, upperEdge.y, -3.0f});
    Walker* walker = Walk(hero, {0.0f, 0.0f, 5.0f});
    // At 5 m/s forward a 30 degree slope falls away at about 2.9 m/s, nearly six times this push.
    walker->FallSpeed = 0.5f;  // far less than the slope drops per frame: only the probe keeps it down

    Run(1.5f);

    EXPECT_GT(Feet(hero).z, 2.0f);
    EXPECT_EQ(walker->GroundedFrames, walker->Frames);
}

// The counterpart of the downhill walk: the probe that keeps a character on a slope must not pull
// it down a 1 m drop.
TEST_F(CharacterControllerTest, WalkingOffALedgeHigherThanTheStepOffsetLeavesTheGround) {
    Box("ledge", {0.0f, 0.5f, 0.0f}, {4.0f, 1.0f, 4.0f});
    Floor();
    CharacterController* hero = Character({0.0f, 1.0f, 0.0f});
    Walker* walker = Walk(hero, {0.0f, 0.0f, 4.0f});
    walker->FallSpeed = 0.5f;
    // One frame on the ledge first, so that losing the ground later is a real change.
    Step(1);
    ASSERT_TRUE(hero->IsGrounded());

    bool leftGround = false;
    // Stops at the first frame in the air, so the height is read before the fall has gone far.
    for (int frame = 0; frame < 60 && !leftGround; ++frame) {
        Step(1);
        leftGround = !hero->IsGrounded();
    }
    ASSERT_TRUE(leftGround);
    EXPECT_GT(Feet(hero).z, 2.0f);
    EXPECT_GT(Feet(hero).y, 0.8f) << "snapped down the whole ledge";
}

// The boxes leave known gaps: the underside of the ceiling is at 2.4 and the near face of the wall
// at z = 0.9.
TEST_F(CharacterControllerTest, MoveReportsWhereTheCapsuleTouched) {
    Floor();
    Box("ceiling", {0.0f, 2.5f, 0.0f}, {10.0f, 0.2f, 10.0f});
    Box("wall", {0.0f, 1.0f, 1.0f}, {10.0f, 2.0f, 0.2f});
    CharacterController* hero = Character({0.0f, 0.0f, 0.0f});
    hero->SetHeight(2.0f);

    EXPECT_EQ(hero->Move({0.0f, -0.1f, 0.0f}), CollisionFlags::Below);
    EXPECT_TRUE(hero->IsGrounded());
    EXPECT_TRUE(HasFlags(hero->Move({0.0f, 1.0f, 0.0f}), CollisionFlags::Above));
    // A move upwards clears the grounded state even though the floor is close.
    EXPECT_FALSE(hero->IsGrounded());
    // A 2 m capsule under a ceiling at 2.4 leaves the feet at most 0.4 high.
    EXPECT_LT(Feet(hero).y, 2.4f - 2.0f + 0.01f);
    // Back to the floor first, or the next move could not touch floor and wall at once.
    hero->Move({0.0f, -1.0f, 0.0f});
    const CollisionFlags flags = hero->Move({0.0f, -0.1f, 1.0f});
    EXPECT_TRUE(HasFlags(flags, CollisionFlags::Sides));
    EXPECT_TRUE(HasFlags(flags, CollisionFlags::Below));
    // The wall's face at 0.9 less the radius and the skin width.
    EXPECT_NEAR(Feet(hero).z, 0.9f - hero->Radius() - hero->SkinWidth(), 0.02f);
}

// Walks into the wall at 45 degrees. The part of the motion into the wall must be lost and the
// part along it kept: 3 m/s for 1 s is nearly 3 m in x.
TEST_F(CharacterControllerTest, SlidesAlongAWallHitAtAnAngle) {
    Floor();
    Box("wall", {0.0f, 1.0f, 2.0f}, {20.0f, 2.0f, 0.2f});
    CharacterController* hero = Character({0.0f, 0.0f, 0.0f});
    Walk(hero, {3.0f, 0.0f, 3.0f});

    Run(1.0f);

    EXPECT_LT(Feet(hero).z, 1.9f - hero->Radius() + 0.01f);
    EXPECT_GT(Feet(hero).x, 2.5f) << "stuck on the wall instead of sliding";
}

TEST_F(CharacterControllerTest, MotionBelowMinMoveDistanceDoesNothing) {
    Floor();
    CharacterController* hero = Character({0.0f, 0.0f, 0.0f});
    // Puts the character on the ground before the limit is set, so there is a grounded state to
    // keep.
    hero->Move({0.0f, -0.1f, 0.0f});
    const Vector3 before = Feet(hero);
    hero->SetMinMoveDistance(0.01f);
    // 0.005 is under the limit of 0.01. The call still reports Below and the character stays
    // grounded, although it did not move.
    EXPECT_EQ(hero->Move({0.005f, 0.0f, 0.0f}), CollisionFlags::Below);
    EXPECT_EQ(Feet(hero), before);
    EXPECT_TRUE(hero->IsGrounded());
}

// --- a cluttered course -------------------------------------------------------------------------

TEST_F(CharacterControllerTest, RandomRunThroughClutterNeverEndsAMoveInsideGeometryOrBelowTheFloor) {
    Floor(30.0f);
    // A fixed seed repeats the same course and the same run each time, so a frame number in a
    // failure can be found again.
    std::uint32_t seed = 99;
    // A linear congruential generator that relies on 32-bit wrap-around. Dropping the low 8 bits
    // leaves 24, and dividing by 2^24 gives a fraction from 0 up to but not including 1, which is
    // then scaled to the range.
    auto random = [&seed](float low, float high) {
        seed = seed * 1664525u + 1013904223u;
        return low + (high - low) * static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
    };
    for (int i = 0; i < 120; ++i) {
        Box("clutter", {random(-12, 12), random(0, 1.5f), random(-12, 12)},
            {random(0.1f, 3), random(0.1f, 2), random(0.1f, 3)},
            {random(-40, 40), random(0, 90), random(-40, 40)});
    }
    CharacterController* hero = Character({0.0f, 5.0f, 0.0f});
    const int player = LayerMask::NameToLayer("Player");
    hero->GetGameObject().SetLayer(player);
    // All layers but the character's own, so the overlap checks below do not find its capsule.
    const int others = ~(1 << player);
    float rise = 0.0f;
    for (int frame = 0; frame < 5000; ++frame) {
        if (hero->IsGrounded()) {
            // About one grounded frame in twenty starts a jump. The others push down gently, which
            // keeps contact with the ground.
            rise = random(0.0f, 1.0f) < 0.05f ? 7.7f : -1.0f;  // now and then a jump
        } else {
            // In the air, one frame of gravity at 60 frames a second is taken off the speed.
            rise -= 9.8f / 60.0f;
        }
        hero->Move(Vector3{random(-8.0f, 8.0f), rise, random(-8.0f, 8.0f)} / 60.0f);
        // Half of a 2 m capsule above the feet.
        const Vector3 center = Feet(hero) + Vector3{0.0f, 1.0f, 0.0f};
        // One sum covers all three: a NaN or an infinity in one coordinate makes the sum
        // non-finite too.
        ASSERT_TRUE(std::isfinite(center.x + center.y + center.z)) << frame;
        // The centre is 1 m above the feet, so the feet may be at most 0.1 below y = 0.
        ASSERT_GT(center.y, 0.9f) << "below the floor at frame " << frame;
        // Two spheres just inside the capsule's ends find nothing but the capsule itself.
        for (const float end : {-0.5f, 0.5f}) {
            ASSERT_TRUE(Physics::OverlapSphere(center + Vector3{0.0f, end, 0.0f}, 0.45f, others).empty())
                << "inside geometry at frame " << frame;
        }
        // Wandering 25 m out brings the character back above the middle, before it can walk off
        // the floor.
        if (std::abs(center.x) > 25.0f || std::abs(center.z) > 25.0f) {
            hero->GetTransform().SetPosition({0.0f, 5.0f, 0.0f});
        }
    }
}

// --- recovery ------------------------------------------------------------------------------------

TEST_F(CharacterControllerTest, CharacterWarpedHalfwayIntoABlockIsPushedOutOnTheNextMove) {
    Floor();
    Box("block", {1.0f, 1.0f, 0.0f}, {1.0f, 2.0f, 4.0f});  // faces at x = 0.5 and 1.5
    CharacterController* hero = Character({0.0f, 0.0f, 0.0f});
    hero->GetTransform().SetPosition({0.3f, 0.08f, 0.0f});  // the capsule reaches x = 0.8

    // The motion has no x part, so the change in x checked below comes from the recovery alone.
    hero->Move({0.0f, -0.1f, 0.2f});

    // The block's face at 0.5 less a radius of 0.5 leaves the centre at 0 or beyond.
    EXPECT_LE(Feet(hero).x, 0.0f + 1e-3f);
    EXPECT_TRUE(Physics::OverlapBox(Feet(hero) + Vector3{0.0f, 1.0f, 0.0f}, {0.45f, 0.9f, 0.45f}).size() == 1)
        << "only its own capsule is there";
}

// The block's face starts at x = -1.5 and moves at 2 m/s for 1 s, ending near 0.5, through the
// place where the character stood.
TEST_F(CharacterControllerTest, PlatformPushingSidewaysIntoAStandingCharacterShovesIt) {
    Floor();
    PlatformMover* pusher = Platform({-2.0f, 2.0f, 0.0f}, {1.0f, 2.0f, 4.0f});  // a moving block beside it
    pusher->Velocity = {2.0f, 0.0f, 0.0f};
    CharacterController* hero = Character({0.0f, 0.0f, 0.0f});
    // Walking with no speed still calls Move in each frame, and a Move is where a character gets
    // pushed out of what overlaps it.
    Walk(hero, {});

    Run(1.0f);

    const float blockFace = pusher->GetTransform().Position().x + 0.5f;
    // Makes sure the block came far enough to reach the character, whose side was at -0.5.
    EXPECT_GT(blockFace, -0.1f);
    // The centre must be a radius ahead of the face, give or take 2 cm.
    EXPECT_GE(Feet(hero).x, blockFace + hero->Radius() - 0.02f);
}

// --- platforms -----------------------------------------------------------------------------------

class CarryTest : public PhysicsFixture, public ::testing::WithParamInterface<Vector3> {};

// Names the cases by position, so kNames must keep the order and the number of the values given to
// the suite.
std::string CarryName(const ::testing::TestParamInfo<Vector3>& param) {
    static const char* const kNames[] = {"Rising", "Sinking", "Sideways", "Diagonal"};
    return kNames[param.index];
}

TEST_P(CarryTest, RiderStandingOnAMovingPlatformStaysOnTopAndGrounded) {
    const Vector3 velocity = GetParam();
    PlatformMover* platform = Platform({0.0f, 1.0f, 0.0f}, {4.0f, 0.5f, 4.0f});
    platform->Velocity = velocity;
    CharacterController* hero = Character({0.5f, 1.0f, 0.0f});
    Walker* walker = Walk(hero, {});
    // Two frames to settle on the platform before the offset is taken as the reference.
    Step(2);
    const Vector3 offset = Feet(hero) - platform->GetTransform().Position();

    Run(2.0f);

    // Compared in the platform's terms: a rider that is carried keeps its offset, while one left
    // behind drifts by the platform's travel, up to 6 m in the sideways case.
    const Vector3 moved = Feet(hero) - platform->GetTransform().Position();
    EXPECT_NEAR(moved.x, offset.x, 0.03f);
    EXPECT_NEAR(moved.y, offset.y, 0.03f);
    EXPECT_NEAR(moved.z, offset.z, 0.03f);
    EXPECT_TRUE(hero->IsGrounded());
    // Allows two frames without ground contact, so settling at the start does not fail the test.
    EXPECT_GE(walker->GroundedFrames, walker->Frames - 2);
    EXPECT_EQ(hero->GroundCollider(), platform->GetComponent<BoxCollider>());
}

INSTANTIATE_TEST_SUITE_P(Directions, CarryTest,
                         ::testing::Values(Vector3(0.0f, 1.0f, 0.0f), Vector3(0.0f, -1.0f, 0.0f),
                                           Vector3(3.0f, 0.0f, 0.0f), Vector3(-1.5f, 0.5f, 2.0f)),
                         CarryName);

TEST_F(CharacterControllerTest, RotatingPlatformTurnsARiderAQuarterCircleKeepingItsFacing) {
    PlatformMover* platform = Platform({0.0f, 0.0f, 0.0f}, {8.0f, 0.5f, 8.0f});
    platform->DegreesPerSecond = 90.0f;
    CharacterController* hero = Character({2.0f, 0.0f, 0.0f});
    Walk(hero, {});

    Run(1.0f);

    const Transform& disc = platform->GetTransform();
    const float turned = disc.EulerAngles().y;
    EXPECT_NEAR(turned, 90.0f, 2.5f);
    // A quarter circle: from +X round to -Z, 2 units from the centre, facing +X as the disc turned.
    EXPECT_NEAR(Feet(hero).x, 0.0f, 0.1f);
    EXPECT_NEAR(Feet(hero).z, -2.0f, 0.1f);
    // The distance from the centre is held to 1 cm, much tighter than the angle: following
    // straight tangents in place of the arc would make the rider drift outwards.
    EXPECT_NEAR(Vector3(Feet(hero).x, 0.0f, Feet(hero).z).Magnitude(), 2.0f, 0.01f);
    // Exactly where the disc took it: the same point and facing in the disc's frame.
    const Vector3 local = disc.InverseTransformPoint(Feet(hero));
    EXPECT_NEAR(local.x, 2.0f, 0.01f);
    EXPECT_NEAR(local.z, 0.0f, 0.01f);
    const Vector3 facing = disc.InverseTransformDirection(hero->GetTransform().Forward());
    // The rider started out facing +Z, so +Z in the disc's frame means it turned just as far as
    // the disc did.
    EXPECT_NEAR(facing.z, 1.0f, 1e-3f);
    EXPECT_TRUE(hero->IsGrounded());
}

// The platform is made with its last argument false, in contrast to the carry tests. The rider
// keeps its place in the world and stays grounded while the box slides 1 m beneath it.
TEST_F(CharacterControllerTest, PlatformThatDoesNotCarryRidersSlidesAwayUnderThem) {
    PlatformMover* platform = Platform({0.0f, 0.0f, 0.0f}, {8.0f, 0.5f, 8.0f}, false);
    platform->Velocity = {2.0f, 0.0f, 0.0f};
    CharacterController* hero = Character({0.0f, 0.0f, 0.0f});
    Walk(hero, {});

    Run(0.5f);

    EXPECT_NEAR(platform->GetTransform().Position().x, 1.0f, 0.03f);
    EXPECT_NEAR(Feet(hero).x, 0.0f, 1e-3f) << "left to game code";
    EXPECT_TRUE(hero->IsGrounded());
}

// The rider starts on the platform but moves up from the first frame; the platform's sideways
// travel of 1 m must not reach it.
TEST_F(CharacterControllerTest, JumpingRiderIsNotCarried) {
    PlatformMover* platform = Platform({0.0f, 0.0f, 0.0f}, {8.0f, 0.5f, 8.0f});
    platform->Velocity = {2.0f, 0.0f, 0.0f};
    CharacterController* hero = Character({0.0f, 0.0f, 0.0f});
    Walk(hero, {})->FallSpeed = -2.0f;  // rising all the time

    Run(0.5f);

    EXPECT_NEAR(Feet(hero).x, 0.0f, 1e-3f);
}

// --- enabling ------------------------------------------------------------------------------------

TEST_F(CharacterControllerTest, DisabledControllerLeavesTheWorldAndDoesNotMove) {
    Floor();
    CharacterController* hero = Character({0.0f, 0.0f, 5.0f});
    const Vector3 from{0.0f, 1.0f, 0.0f};
    RaycastHit hit;
    // Shows first that the ray does find the controller, so the miss after disabling means
    // something.
    ASSERT_TRUE(Physics::Raycast(from, Vector3::Forward(), 10.0f, Physics::AllLayers, hit));
    EXPECT_EQ(hit.Collider, hero);

    hero->SetEnabled(false);
    EXPECT_FALSE(Physics::Raycast(from, Vector3::Forward(), 10.0f, Physics::AllLayers));
    // Disabled, even a Move through free space reports None and changes nothing.
    EXPECT_EQ(hero->Move({1.0f, 0.0f, 0.0f}), CollisionFlags::None);
    EXPECT_EQ(Feet(hero).x, 0.0f);
    EXPECT_FALSE(hero->IsGrounded());

    // Another character walks straight through where it stands.
    CharacterController* other = Character({0.0f, 0.0f, 3.0f}, "other");
    // From z = 3 at 4 m/s for 1 s leads to about 7, past the disabled character at z = 5.
    Walk(other, {0.0f, 0.0f, 4.0f});
    Run(1.0f);
    EXPECT_GT(Feet(other).z, 6.0f);

    hero->SetEnabled(true);
    EXPECT_TRUE(Physics::Raycast(from, Vector3::Forward(), 10.0f, Physics::AllLayers));
}

TEST_F(CharacterControllerTest, LayersSetNotToCollideLetTheCharacterThrough) {
    Floor();
    BoxCollider* wall = Box("glass", {0.0f, 1.0f, 2.0f}, {6.0f, 2.0f, 0.2f});
    wall->GetGameObject().SetLayer(LayerMask::NameToLayer("Water"));
    CharacterController* hero = Character({0.0f, 0.0f, 0.0f});
    hero->GetGameObject().SetLayer(LayerMask::NameToLayer("Player"));
    // The layers are passed here as Player and Water but queried below the other way round: the
    // setting holds for the pair, whatever the order.
    Physics::IgnoreLayerCollision(LayerMask::NameToLayer("Player"), LayerMask::NameToLayer("Water"));
    Walk(hero, {0.0f, 0.0f, 4.0f});

    Run(1.0f);

    // The wall stands at z = 2, so getting past 3 means the character went through it.
    EXPECT_GT(Feet(hero).z, 3.0f);
    EXPECT_TRUE(
        Physics::GetIgnoreLayerCollision(LayerMask::NameToLayer("Water"), LayerMask::NameToLayer("Player")));
}

}  // namespace
