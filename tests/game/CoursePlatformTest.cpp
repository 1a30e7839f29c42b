// Moving platforms, speed strips and jump-boost pads with the real hero, on the test level
// tests/game/assets/Course/Scenes/Pieces.json. Frames of 0.02 s, so every frame is one physics step.
//   Flying: waypoints (20, 0, 0) and (20, 0, 10), default speed 3 and wait 1.5 s.
//   Lonely: a waypoint platform with the one waypoint (20, 0, 30).
//   Lift: a waypoint platform rising from (-40, 0, 0) to (-40, 4, 0) and back.
//   Turner: a rotating platform at (-20, 0, 0), 90 degrees per second.
//   Strip: a speed strip of 5 at (40, 0, 0) facing +Z; StripTurned: the same at (60, 0, 0) facing +X.
//   JumpBoostPad at (0, 0, -3); OldPad, the no-op scene::HighJump, at (3, 0, -3).

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "CourseGame.h"
#include "Hero/Hero.h"
#include "Hero/HeroMove.h"
#include "Infrastructure/Services/AllServices.h"
#include "Logic/FlyingPlatform.h"
#include "Services/BoostService/IBoostService.h"
#include "UI/BoostPanel.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/InputEvent.h"
#include "engine/input/InputSystem.h"

using peakrun::testing::CourseGame;
using peakrun::testing::CourseTestLevel;

namespace {

constexpr float kStep = 0.02f;

class CoursePlatforms : public ::testing::Test {
protected:
    CoursePlatforms() : Course({{"Pieces.json", {0.0f, 0.0f, 2.0f}}}, 1, kStep) {}
    void SetUp() override { ASSERT_TRUE(Course.Start()); }

    engine::Transform& Object(const std::string& name) { return Course.Game().Find(name)->GetTransform(); }
    engine::Vector3 Hero() { return Course.Hero()->GetTransform().Position(); }
    // Puts the hero on the ground point `at` and plays until it stands there.
    void StandAt(engine::Vector3 at) {
        Course.Warp(at);
        Course.Game().RunFrames(2);
        ASSERT_TRUE(Course.RunUntilGrounded());
        Course.Game().RunFrames(2);
    }

    CourseGame Course;
};

TEST_F(CoursePlatforms, WaypointPlatformWaitsAtEachWaypointAndTravelsAtThreeUnitsPerSecond) {
    game::FlyingPlatform* platform = Course.Game().Find("Flying")->GetComponent<game::FlyingPlatform>();
    engine::Transform& lonely = Object("Lonely");
    const engine::Vector3 lonelyAt = lonely.Position();

    // Samples once per physics step for two full rounds.
    std::vector<engine::Vector3> at;
    for (int i = 0; i < 750; ++i) {
        Course.Game().RunFrames(1);
        at.push_back(Object("Flying").Position());
        ASSERT_EQ(lonely.Position(), lonelyAt) << "a platform with one waypoint never moves";
    }
    // Each step either stands still or moves 3 x 0.02 along z towards a waypoint; the last step of a
    // leg snaps onto the waypoint (less than 0.1).
    std::vector<int> standingRuns;
    int standing = 0;
    for (std::size_t i = 1; i < at.size(); ++i) {
        EXPECT_EQ(at[i].x, 20.0f);
        EXPECT_EQ(at[i].y, 0.0f);
        const float moved = std::fabs(at[i].z - at[i - 1].z);
        if (moved == 0.0f) {
            ++standing;
            continue;
        }
        if (standing > 0) {
            standingRuns.push_back(standing);
            standing = 0;
        }
        const bool arrives = at[i].z == 0.0f || at[i].z == 10.0f;
        if (arrives) {
            EXPECT_LT(moved, 0.1f) << "step " << i;
        } else {
            EXPECT_NEAR(moved, 3.0f * kStep, 1e-4f) << "step " << i;
        }
    }
    // The waits between legs (the first run may have started before sampling).
    ASSERT_GE(standingRuns.size(), 3u);
    for (std::size_t i = 1; i < standingRuns.size(); ++i) {
        const float seconds = static_cast<float>(standingRuns[i] + 1) * kStep;
        EXPECT_NEAR(seconds, 1.5f, kStep + 1e-4f) << "wait " << i;
    }
    EXPECT_GE(platform->CurrentPointIndex(), 0);
}

TEST_F(CoursePlatforms, WaypointPlatformCarriesAStandingHeroAtItsOwnSpeed) {
    game::FlyingPlatform* platform = Course.Game().Find("Flying")->GetComponent<game::FlyingPlatform>();
    ASSERT_TRUE(Course.Game().RunUntil(
        [&] { return platform->CurrentPlatformIndex() == 1 && platform->CurrentPointIndex() == 1; }, 400));
    StandAt({20.0f, 0.0f, 10.5f});
    ASSERT_EQ(platform->CurrentPlatformIndex(), 1) << "still waiting at waypoint 1";

    const engine::Vector3 start = Hero();
    engine::Vector3 lastHero = start;
    engine::Vector3 lastPlatform = Object("Flying").Position();
    float worstHeroStep = 0.0f;
    float platformStepThen = 0.0f;
    ASSERT_TRUE(Course.Game().RunUntil(
        [&] {
            const engine::Vector3 hero = Hero();
            const engine::Vector3 body = Object("Flying").Position();
            const float heroStep = hero.z - lastHero.z;
            const float platformStep = body.z - lastPlatform.z;
            if (std::fabs(heroStep - platformStep) > std::fabs(worstHeroStep - platformStepThen)) {
                worstHeroStep = heroStep;
                platformStepThen = platformStep;
            }
            lastHero = hero;
            lastPlatform = body;
            return platform->CurrentPlatformIndex() == 0;
        },
        400));
    EXPECT_NEAR(worstHeroStep, platformStepThen, 1e-3f) << "every step the hero moves with the platform";
    EXPECT_NEAR(Hero().z, 0.5f, 0.01f) << "carried the whole leg";
    EXPECT_NEAR(Hero().x, start.x, 1e-3f);
    EXPECT_NEAR(Hero().y, start.y, 0.01f);

    // Off the platform the carrying stops: the next leg leaves the hero behind.
    Course.Warp({20.0f, 0.0f, -6.0f});
    Course.Game().RunFrames(150);
    EXPECT_LT(Hero().y, -5.0f) << "nothing holds a hero beside the platform";
}

TEST_F(CoursePlatforms, RotatingPlatformCarriesAHeroAQuarterCircleInOneSecondKeepingItsFacing) {
    const engine::Vector3 centre = Object("Turner").Position();
    StandAt(centre + engine::Vector3{0.0f, 0.0f, 2.0f});
    const engine::Vector3 start = Hero();
    const engine::Vector3 offset{start.x - centre.x, 0.0f, start.z - centre.z};
    ASSERT_NEAR(offset.Magnitude(), 2.0f, 0.05f);
    const engine::Quaternion facing = Course.Hero()->GetTransform().Rotation();

    for (int step = 1; step <= 50; ++step) {
        Course.Game().RunFrames(1);
        const engine::Vector3 hero = Hero();
        const engine::Vector3 expected =
            engine::Quaternion::Euler(0.0f, 90.0f * kStep * static_cast<float>(step), 0.0f) * offset;
        ASSERT_NEAR(hero.x - centre.x, expected.x, 0.01f) << "step " << step;
        ASSERT_NEAR(hero.z - centre.z, expected.z, 0.01f) << "step " << step;
        ASSERT_NEAR(hero.y, start.y, 0.01f) << "its height does not change";
    }
    // Positive speed turns +Z towards +X: a quarter circle from +Z ends on +X.
    EXPECT_NEAR(Hero().x - centre.x, offset.z, 0.02f);
    EXPECT_NEAR(Hero().z - centre.z, -offset.x, 0.02f);
    EXPECT_LT(engine::Quaternion::Angle(Course.Hero()->GetTransform().Rotation(), facing), 0.01f)
        << "the hero's facing does not turn with the platform";
}

struct StripCase {
    const char* Strip;
    engine::Vector3 Direction;  // its forward axis in the world
};

void PrintTo(const StripCase& c, std::ostream* out) {
    *out << c.Strip;
}

class CourseSpeedStrips : public CoursePlatforms, public ::testing::WithParamInterface<StripCase> {};

TEST_P(CourseSpeedStrips, PushAStandingHeroFiveUnitsPerSecondAlongTheStripsForwardAxis) {
    const StripCase& c = GetParam();
    const engine::Vector3 middle = Object(c.Strip).Position();
    StandAt(middle - c.Direction * 4.0f);
    const engine::Vector3 start = Hero();
    Course.Game().RunFrames(25);
    const engine::Vector3 moved = Hero() - start;
    EXPECT_NEAR(engine::Vector3::Dot(moved, c.Direction), 2.5f, 0.01f) << "5 u/s for half a second";
    EXPECT_NEAR((moved - c.Direction * engine::Vector3::Dot(moved, c.Direction)).Magnitude(), 0.0f, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Strips, CourseSpeedStrips,
                         ::testing::Values(StripCase{"Strip", {0.0f, 0.0f, 1.0f}},
                                           StripCase{"StripTurned", {1.0f, 0.0f, 0.0f}}),
                         [](const ::testing::TestParamInfo<StripCase>& param) {
                             return std::string(param.param.Strip);
                         });

TEST_F(CoursePlatforms, SpeedStripBeatsAHeroRunningAgainstItAtTwoUnitsPerSecond) {
    Course.Mover()->SetMoveSpeed(2.0f);
    StandAt(Object("Strip").Position());
    Course.Mover()->SetCameraTransform(nullptr);  // S walks along world -Z, whatever the camera does
    engine::InputSystem::Queue(engine::InputEvent::Key("s", true));
    Course.Game().RunFrames(5);
    const engine::Vector3 start = Hero();
    Course.Game().RunFrames(25);
    engine::InputSystem::Queue(engine::InputEvent::Key("s", false));
    EXPECT_NEAR(Hero().z - start.z, 1.5f, 0.02f) << "5 u/s forward against 2 u/s back";
}

TEST_F(CoursePlatforms, JumpBoostPadOffersTheBoostOnceAndTheOldPadDoesNothing) {
    game::IBoostService* boost = game::AllServices::Container().Single<game::IBoostService>();
    ASSERT_NE(boost, nullptr);
    int offers = 0;
    // The offer stops the game; the player turns it down at once so the hero can go on.
    boost->JumpBoostWant().Add([&] {
        ++offers;
        if (auto* panel = engine::Object::FindObjectOfType<game::BoostPanel>()) {
            panel->OnNo();
        }
    });

    StandAt({3.0f, 0.0f, -3.0f});
    EXPECT_EQ(offers, 0);
    EXPECT_TRUE(Course.Game().Find("OldPad")->ActiveSelf());

    StandAt({0.0f, 0.0f, -3.0f});
    EXPECT_EQ(offers, 1);
    EXPECT_FALSE(Course.Game().Find("JumpBoostPad")->ActiveSelf()) << "gone after the first touch";
    StandAt({3.0f, 0.0f, -3.0f});
    StandAt({0.0f, 0.0f, -3.0f});
    EXPECT_EQ(offers, 1);
}

}  // namespace
