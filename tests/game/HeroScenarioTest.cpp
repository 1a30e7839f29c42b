// The hero in the real game: created by the level load from its template, standing on the level's
// start, walking with the keyboard behind its camera, and in the state report.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "Hero/CameraOrbit.h"
#include "Hero/Hero.h"
#include "Hero/HeroMove.h"
#include "Infrastructure/Factory/GameFactory.h"
#include "Infrastructure/GameLaunch.h"
#include "engine/core/StateReport.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/Camera.h"
#include "game/support/GameHarness.h"

using namespace engine;

namespace {

// Boots straight into level one, walks the hero for half a second, compares its path with the
// camera's heading, then reads the same hero back from the report.
TEST(HeroScenario, LevelOnesHeroStandsOnTheStartWalksBehindItsCameraAndIsReported) {
    peakrun::testing::GameHarnessOptions options;
    options.StartLevel = 1;
    peakrun::testing::GameHarness game(options);
    ASSERT_TRUE(game.Boot());
    ASSERT_TRUE(game.RunUntilInControl()) << "stuck in " << game.ActiveStateName();
    game::Hero* hero = game.Factory()->CurrentHero();
    ASSERT_NE(hero, nullptr);
    game::HeroMove* mover = hero->GetHeroMove();
    ASSERT_NE(mover, nullptr);
    // The start position is taken after landing, so the fall onto the ground is not counted as
    // travel.
    ASSERT_TRUE(game.RunUntil([&] { return mover->Controller()->IsGrounded(); }, 120));
    ASSERT_NE(hero->Main(), nullptr);
    EXPECT_EQ(Camera::Main(), hero->Main()->Camera());

    const Vector3 start = hero->GetTransform().Position();
    // The heading is read before the key goes down, because the camera may move once the hero
    // does.
    const Vector3 heading = hero->Main()->GetTransform().Forward();
    InputSystem::Queue(InputEvent::Key("w", true));
    game.RunSeconds(0.5);
    InputSystem::Queue(InputEvent::Key("w", false));
    game.RunFrames(1);
    const Vector3 travelled = hero->GetTransform().Position() - start;
    // A camera looking down has a y part in its heading. Dropping it and normalizing again makes
    // the dot product below a plain ground distance.
    const Vector3 flatHeading = Vector3(heading.x, 0.0f, heading.z).Normalized();
    // Speed times 0.5 s is the ideal distance, and 0.8 leaves a fifth of slack: at a speed of 5
    // the hero must cover more than 2 units along the heading.
    EXPECT_GT(Vector3::Dot(travelled, flatHeading), 0.8f * mover->MoveSpeed() * 0.5f)
        << "the hero walks the way its camera looks";

    game::GameLaunch::AddStateSections();  // as the executable does for --state-out
    // Build returns JSON text for all sections; only the hero's is looked at here.
    nlohmann::json report = nlohmann::json::parse(StateReport::Build())["hero"];
    ASSERT_TRUE(report.is_object()) << report.dump();
    EXPECT_NEAR(report["position"][2].get<float>(), hero->GetTransform().Position().z, 1e-4f);
    EXPECT_EQ(report["moverEnabled"], true);
    EXPECT_EQ(report["grounded"], true);
    EXPECT_EQ(game.Log().ErrorCount(), 0u);
    // The sections are registered statically and would outlast this test's game, so they are taken
    // out again.
    game::GameLaunch::RemoveStateSections();
}

}  // namespace
