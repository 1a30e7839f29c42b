// The course's platforms with the real hero at every frame rate (tests/support/FrameTimings.h), on
// the test level tests/game/assets/Course/Scenes/Pieces.json (pieces listed in CoursePlatformTest):
// a lift keeps the hero standing, and able to jump, as it rises and falls; the waypoint platform and
// the turntable carry it exactly as they move; the speed strip pushes it at its speed; and on each
// the hero stays on the ground every frame.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "CourseGame.h"
#include "Hero/Hero.h"
#include "Hero/HeroMove.h"
#include "Logic/FlyingPlatform.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/InputEvent.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/CharacterController.h"
#include "support/FrameTimings.h"

using peakrun::testing::CourseGame;
using peakrun::testing::FrameTiming;

namespace {

// Each test runs once per frame timing, so checks compare the hero with the platform or with
// elapsed physics time, not with frame counts.
class PlatformsAtFrameRates : public ::testing::TestWithParam<FrameTiming> {
protected:
    PlatformsAtFrameRates() : Course({{"Pieces.json", {0.0f, 0.0f, 2.0f}}}, 1, GetParam().Times) {}
    // Starts here and not in the constructor because a fatal assertion needs a void function; when
    // it fails, gtest skips the test body.
    void SetUp() override { ASSERT_TRUE(Course.Start()); }

    // The name must exist in Pieces.json, since the result of Find is used without a check.
    engine::Transform& Object(const std::string& name) { return Course.Game().Find(name)->GetTransform(); }
    game::FlyingPlatform* Waypoints(const std::string& name) {
        return Course.Game().Find(name)->GetComponent<game::FlyingPlatform>();
    }
    engine::Vector3 Hero() { return Course.Hero()->GetTransform().Position(); }
    engine::CharacterController* Controller() { return Course.Mover()->Controller(); }
    // Puts the hero on the ground point `at` and plays until it stands there.
    void StandAt(engine::Vector3 at) {
        // The frames after the warp let the grounded state be worked out at the new place, so the
        // wait does not end on the state of the old one. The two after landing let the hero settle
        // before a test measures it.
        Course.Warp(at);
        Course.Game().RunFrames(2);
        ASSERT_TRUE(Course.RunUntilGrounded());
        Course.Game().RunFrames(2);
    }
    // Plays until the platform has just come to rest on waypoint `index`, its wait ahead.
    bool UntilJustArrived(const std::string& name, int index) {
        game::FlyingPlatform* platform = Waypoints(name);
        return Course.Game().RunUntil(
            [&] {
                // The window has to be longer than a frame, or a slow frame rate could step right
                // over it.
                return platform->CurrentPlatformIndex() == index && platform->CurrentPointIndex() == index &&
                       engine::Time::GetTime() - platform->StartStandingTimeOnPoint() < 0.2f;
            },
            2000);
    }
    // Queues the press alone; the key stays down until Release queues the other half.
    static void Tap(const char* key) {
        engine::InputSystem::Queue(engine::InputEvent::Key(key, true));
    }
    static void Release(const char* key) {
        engine::InputSystem::Queue(engine::InputEvent::Key(key, false));
    }

    CourseGame Course;
};

// Height is taken relative to the lift, so the same narrow band, 0 to 0.15 m, holds at the bottom,
// on the way and at the top.
TEST_P(PlatformsAtFrameRates, LiftKeepsTheHeroStandingAllTheWayUpAndDown) {
    game::FlyingPlatform* lift = Waypoints("Lift");
    ASSERT_TRUE(UntilJustArrived("Lift", 0));
    StandAt({-40.0f, 0.0f, 0.5f});
    // Landing and settling use up part of the wait, so this confirms that the lift has not reached
    // the top meanwhile.
    ASSERT_EQ(lift->CurrentPlatformIndex(), 0) << "still waiting at the bottom";

    // One round trip: up 4 m, the wait, down again, and the wait at the bottom.
    bool rose = false;
    int frames = 0;
    float lowestSpeed = 0.0f;
    const bool cycled = Course.Game().RunUntil(
        [&] {
            ++frames;
            const float above = Hero().y - Object("Lift").Position().y;
            // Expectations are used here because a fatal assertion cannot return from a function
            // that gives a bool; they also report each failing frame.
            EXPECT_TRUE(Controller()->IsGrounded()) << "frame " << frames << ", " << above << " above the lift";
            EXPECT_TRUE(Course.Mover()->IsGrounded()) << "frame " << frames;
            EXPECT_GE(above, 0.0f) << "frame " << frames;
            EXPECT_LT(above, 0.15f) << "frame " << frames;
            lowestSpeed = std::min(lowestSpeed, Course.Mover()->VerticalVelocity());
            rose = rose || lift->CurrentPlatformIndex() == 1;
            // The lift begins at index 0, so without rose the round trip would count as done on
            // the first frame.
            return rose && lift->CurrentPlatformIndex() == 0;
        },
        2000);
    ASSERT_TRUE(cycled);
    // A hero taken for airborne would gather speed: at 9.8 m/s² two seconds give -19.6 m/s, well
    // past this limit. The 1e-3 absorbs rounding.
    EXPECT_GE(lowestSpeed, -9.8f - 1e-3f) << "the fall speed built up as if in the air";
    EXPECT_NEAR(Hero().x, -40.0f, 0.01f);
    EXPECT_NEAR(Hero().z, 0.5f, 0.01f);
}

TEST_P(PlatformsAtFrameRates, HeroJumpsOffALiftThatRisesOrFalls) {
    game::FlyingPlatform* lift = Waypoints("Lift");
    ASSERT_TRUE(UntilJustArrived("Lift", 0));
    StandAt({-40.0f, 0.0f, 0.5f});
    // Rising comes first because the lift waits at the bottom. The falling pass reuses the same
    // ride, so it depends on the first jump landing back on the lift.
    for (const int heading : {1, 0}) {
        SCOPED_TRACE(heading == 1 ? "rising" : "falling");
        // Half way along the leg.
        ASSERT_TRUE(Course.Game().RunUntil(
            [&] {
                // The point index is where the lift is heading and the platform index still the
                // end it left: rising through y = 2 they are 1 and 0, falling they are 0 and 1.
                const float y = Object("Lift").Position().y;
                return lift->CurrentPointIndex() == heading && lift->CurrentPlatformIndex() != heading &&
                       y > 1.5f && y < 2.5f;
            },
            2000));
        Tap("space");
        // TimeOnTheAir above 99 serves as the sign that the jump was taken; three frames of real
        // airtime would fall far short of it. The small limit makes a delayed jump fail too.
        const bool jumped = Course.Game().RunUntil([&] { return Course.Mover()->TimeOnTheAir() > 99.0f; }, 3);
        // Released before the assertion, so the key goes up whether or not the jump worked.
        Release("space");
        ASSERT_TRUE(jumped) << "the jump press was refused";
        // Measured from the lift, because a rising lift alone would raise the hero's world height.
        ASSERT_TRUE(Course.Game().RunUntil([&] { return Hero().y - Object("Lift").Position().y > 1.0f; }, 120))
            << "did not leave the lift";
        ASSERT_TRUE(Course.RunUntilGrounded(400)) << "did not land again";
        EXPECT_LT(Hero().y - Object("Lift").Position().y, 0.15f) << "landed back on the lift";
    }
}

TEST_P(PlatformsAtFrameRates, WaypointPlatformCarriesTheHeroStepForStep) {
    game::FlyingPlatform* platform = Waypoints("Flying");
    ASSERT_TRUE(UntilJustArrived("Flying", 1));
    StandAt({20.0f, 0.0f, 10.5f});
    // The gap at the start is the reference: if the platform moves 3 m and the hero 2.99 m, worst
    // becomes 0.01 and breaks the 0.002 limit.
    const float offset = Hero().z - Object("Flying").Position().z;
    float worst = 0.0f;
    int frames = 0;
    ASSERT_TRUE(Course.Game().RunUntil(
        [&] {
            ++frames;
            worst = std::max(worst, std::fabs(Hero().z - Object("Flying").Position().z - offset));
            EXPECT_TRUE(Controller()->IsGrounded()) << "frame " << frames;
            return platform->CurrentPlatformIndex() == 0;
        },
        2000));
    EXPECT_LT(worst, 2e-3f) << "the hero lags or leads the platform";
    // The hero boarded at z = 10.5 and the leg is 10 m long, so it ends at 0.5.
    EXPECT_NEAR(Hero().z, 0.5f, 0.01f) << "carried the whole leg";
    EXPECT_NEAR(Hero().x, 20.0f, 0.01f);
}

TEST_P(PlatformsAtFrameRates, TurntableCarriesTheHeroRoundItsCentreAtItsOwnTurn) {
    engine::Transform& disc = Object("Turner");
    StandAt(disc.Position() + engine::Vector3{0.0f, 0.0f, 2.0f});
    // In the disc's own space a carried hero stays at one point however far the disc has turned,
    // so any slip shows in the frame it happens.
    const engine::Vector3 local = disc.InverseTransformPoint(Hero());
    const engine::Vector3 offset = Hero() - disc.Position();
    const float height = Hero().y;
    const float start = engine::Time::FixedTime();
    ASSERT_TRUE(Course.Game().RunUntil(
        [&] {
            const engine::Vector3 now = disc.InverseTransformPoint(Hero());
            EXPECT_NEAR(now.x, local.x, 0.01f);
            EXPECT_NEAR(now.z, local.z, 0.01f);
            EXPECT_NEAR(Hero().y, height, 0.01f);
            EXPECT_TRUE(Controller()->IsGrounded());
            // The 1e-4 keeps a float sum just short of 1 s from costing another physics step. With
            // a 0.02 s step that would be 1.8 degrees, about 0.06 m at 2 m from the centre, more
            // than the 0.02 m allowed below.
            return engine::Time::FixedTime() - start >= 1.0f - 1e-4f;
        },
        2000));
    // 90 degrees a second, turning +Z towards +X.
    const engine::Vector3 turned = engine::Quaternion::Euler(0.0f, 90.0f, 0.0f) * offset;
    // An offset of 2 m along +Z should now point along +X, so x is near 2 and z near 0. This
    // catches a disc that stands still or turns the wrong way, which the local check would pass.
    EXPECT_NEAR(Hero().x - disc.Position().x, turned.x, 0.02f);
    EXPECT_NEAR(Hero().z - disc.Position().z, turned.z, 0.02f);
}

TEST_P(PlatformsAtFrameRates, SpeedStripPushesTheHeroAtItsSpeedPerPhysicsStep) {
    // Starts 4 m before the strip's centre, so a push of about 5 m ends some 1 m past it.
    StandAt(Object("Strip").Position() - engine::Vector3{0.0f, 0.0f, 4.0f});
    const engine::Vector3 start = Hero();
    const float from = engine::Time::FixedTime();
    Course.Game().RunUntil(
        [&] {
            EXPECT_TRUE(Controller()->IsGrounded());
            return engine::Time::FixedTime() - from >= 1.0f - 1e-4f;
        },
        2000);
    // A long frame may run several physics steps and overshoot the second, so the distance is
    // checked against the time really pushed: 1.02 s calls for 5.1 m.
    const float pushedFor = engine::Time::FixedTime() - from;
    EXPECT_NEAR(Hero().z - start.z, 5.0f * pushedFor, 0.01f);
    EXPECT_NEAR(Hero().x, start.x, 1e-3f);
}

// Every entry of FrameTimings becomes its own named run of each test, so a timing added there is
// covered here as well.
INSTANTIATE_TEST_SUITE_P(FrameTimes, PlatformsAtFrameRates,
                         ::testing::ValuesIn(peakrun::testing::FrameTimings()),
                         peakrun::testing::FrameTimingName);

}  // namespace
