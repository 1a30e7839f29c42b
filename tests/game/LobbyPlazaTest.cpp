// The lobby's plaza as a place to try the controls: the hero stands at the lobby's spawn, held still
// while the menu is open, and once the menu is closed walks and jumps onto the practice pieces (the
// speed strip, the turntable, the steps and the ferry), at every frame rate.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "CourseAutopilot.h"
#include "Hero/HeroMove.h"
#include "Logic/FlyingPlatform.h"
#include "engine/core/Transform.h"
#include "engine/input/InputEvent.h"
#include "engine/input/InputSystem.h"
#include "game/support/GameHarness.h"
#include "support/FrameTimings.h"

using peakrun::testing::CourseAutopilot;
using peakrun::testing::FrameTiming;
using peakrun::testing::GameHarness;
using peakrun::testing::GameHarnessOptions;

namespace {

class LobbyPlaza : public ::testing::TestWithParam<FrameTiming> {
protected:
    void SetUp() override {
        GameHarnessOptions options;
        options.FrameTimes = GetParam().Times;
        Game = std::make_unique<GameHarness>(options);
        ASSERT_TRUE(Game->Boot());
        ASSERT_TRUE(Game->RunUntilPlaying());
        ASSERT_EQ(Game->ActiveBuildIndex(), 1);
        Pilot = std::make_unique<CourseAutopilot>(*Game);
        ASSERT_NE(Pilot->Mover(), nullptr);
    }
    engine::Vector3 Hero() const { return Pilot->Mover()->GetTransform().Position(); }
    void Hold(const char* key, bool down) {
        engine::InputSystem::Queue(engine::InputEvent::Key(key, down));
        Game->RunFrames(1);
    }
    bool StandsOn(const std::string& what, float minX, float maxX, float minZ, float maxZ, float top) {
        const engine::Vector3 at = Hero();
        const bool inside = at.x > minX && at.x < maxX && at.z > minZ && at.z < maxZ;
        EXPECT_TRUE(inside) << what << " at " << at.x << ", " << at.z;
        EXPECT_NEAR(at.y, top, 0.1f) << what;
        return inside && std::abs(at.y - top) < 0.1f;
    }

    // Plays one leg of the way with a pilot of its own (a pilot plays its whole route on each run).
    bool Walk(std::uint64_t maxFrames, const std::function<void(CourseAutopilot&)>& route) {
        CourseAutopilot pilot(*Game);
        route(pilot);
        const bool done = pilot.Run(maxFrames);
        EXPECT_TRUE(done) << pilot.Failure();
        return done;
    }

    std::unique_ptr<GameHarness> Game;
    std::unique_ptr<CourseAutopilot> Pilot;
};

TEST_P(LobbyPlaza, TheMenuHoldsTheHeroAndClosedItLetsTheHeroOntoEveryPracticePiece) {
    const engine::Vector3 spawn = Hero();
    EXPECT_NEAR(spawn.x, 0.0f, 0.01f);
    EXPECT_NEAR(spawn.z, -11.5f, 0.01f);

    // With the menu open, walking keys move nothing.
    Hold("w", true);
    Game->RunSeconds(0.5);
    Hold("w", false);
    EXPECT_NEAR((Hero() - spawn).Magnitude(), 0.0f, 0.01f);

    // Escape closes the menu and frees the hero.
    Hold("escape", true);
    Hold("escape", false);
    ASSERT_FALSE(Game->Find("LobbyContent")->ActiveInHierarchy());

    // The speed strip (4 x 12 at x 7, z -20) carries a hero standing still on it towards the plaza.
    ASSERT_TRUE(Walk(60 * 20, [&](CourseAutopilot& route) {
        route.GoTo(2.5f, -14.0f, 0.4f).GoTo(2.5f, -24.0f, 0.4f).GoTo(20.0f, -24.0f, 0.4f, [&] {
            return Hero().x > 6.5f;
        });
    }));
    EXPECT_TRUE(StandsOn("the speed strip", 5.0f, 9.0f, -26.0f, -14.0f, 0.0f));
    const float onStrip = Hero().z;
    Game->RunSeconds(0.5);
    EXPECT_GT(Hero().z, onStrip + 1.0f);

    // The turntable (7 x 7 at x 6, z -33) is a low step up from the yard.
    ASSERT_TRUE(Walk(60 * 20, [&](CourseAutopilot& route) {
        route.GoTo(30.0f, Hero().z, 0.4f, [&] { return Hero().x > 10.5f; })
            .GoTo(11.0f, -31.0f, 0.4f)
            .GoTo(6.0f, -33.0f, 0.4f);
    }));
    EXPECT_TRUE(StandsOn("the turntable", 2.5f, 9.5f, -36.5f, -29.5f, 0.25f));

    // The three steps (3 x 3, each 0.6 higher) west of the yard, then the ferry when it is at the steps.
    ASSERT_TRUE(Walk(60 * 30, [&](CourseAutopilot& route) {
        route.GoTo(-7.0f, -14.5f, 0.4f).JumpTo(-7.0f, -17.0f, 0.6f);
    }));
    EXPECT_TRUE(StandsOn("the first step", -8.5f, -5.5f, -18.5f, -15.5f, 0.6f));
    ASSERT_TRUE(Walk(60 * 20, [&](CourseAutopilot& route) {
        route.JumpTo(-7.0f, -20.5f, 0.6f).JumpTo(-7.0f, -24.0f, 0.6f);
    }));
    EXPECT_TRUE(StandsOn("the third step", -8.5f, -5.5f, -25.5f, -22.5f, 1.8f));

    engine::GameObject* ferry = Game->Find("PracticeFerry");
    ASSERT_NE(ferry, nullptr);
    auto ferryAt = [ferry] { return ferry->GetTransform().Position(); };
    ASSERT_TRUE(Walk(60 * 40, [&](CourseAutopilot& route) {
        route
            .WaitUntil("the ferry at the steps",
                       [&] {
                           return (ferryAt() - engine::Vector3{-7.0f, 1.8f, -28.5f}).Magnitude() < 0.2f;
                       })
            .JumpTo([&] { return ferryAt(); }, 1.2f);
    }));
    const engine::Vector3 offset = Hero() - ferryAt();
    EXPECT_LT(std::abs(offset.x), 2.0f);
    EXPECT_LT(std::abs(offset.z), 2.0f);
    EXPECT_NEAR(offset.y, 0.0f, 0.1f);
}

INSTANTIATE_TEST_SUITE_P(FrameTimes, LobbyPlaza,
                         ::testing::Values(peakrun::testing::FrameTimings()[0],
                                           peakrun::testing::FrameTimings()[2],
                                           peakrun::testing::FrameTimings()[4],
                                           peakrun::testing::FrameTimings()[5]),
                         peakrun::testing::FrameTimingName);

}  // namespace
