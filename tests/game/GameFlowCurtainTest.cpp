// The loading curtain around the first level load and around a return to a save point: its scale frame
// by frame (in real time, also while the game is paused), the overshoot frame, the exact end scales,
// and what the transfer to a save point does and does not do.

#include <gtest/gtest.h>

#include "Data/PlayerProgress.h"
#include "Hero/Hero.h"
#include "Infrastructure/Factory/GameFactory.h"
#include "Infrastructure/States/GameStateMachine.h"
#include "Infrastructure/States/TransferToSavePointState.h"
#include "Logic/GameInformation.h"
#include "Logic/LoadingCurtain.h"
#include "engine/core/Time.h"
#include "game/support/GameHarness.h"
#include "game/support/ProgressProbes.h"

using peakrun::testing::GameHarness;
using peakrun::testing::GameHarnessOptions;

namespace {

// The one scale every border has (they move together); fails the test when they differ.
float BorderScaleY(const GameHarness& game) {
    const std::vector<float> scales = game.CurtainScalesY();
    EXPECT_EQ(scales.size(), 2u);
    for (float y : scales) {
        EXPECT_EQ(y, scales.front());
    }
    return scales.empty() ? -1.0f : scales.front();
}

class GameFlowCurtain : public ::testing::TestWithParam<float> {};

TEST_P(GameFlowCurtain, ClosingOvershootsForOneFrameThenEndsExactlyClosedAndOpeningEndsExactlyOpen) {
    // 0.1 s frames at 1.5 covers per second: 0.15 a frame, so the seventh step overshoots to 1.05.
    GameHarnessOptions options;
    options.FrameTime = 0.1f;
    GameHarness game(options);
    ASSERT_TRUE(game.Boot());
    engine::Time::SetTimeScale(GetParam());
    int showed = 0;
    std::uint64_t showedFrame = 0;
    game.Curtain()->Showed().Add([&] {
        ++showed;
        showedFrame = engine::Time::FrameCount();
        for (const engine::Ref<engine::Transform>& border : game.Curtain()->CurtainBorders()) {
            EXPECT_EQ(border->LocalScale(), engine::Vector3(1, 1, 1))
                << "exactly closed when Showed is raised";
        }
    });

    game.RunFrames(6);
    EXPECT_EQ(BorderScaleY(game), 0.0f);

    // Frames 7 to 13: closing.
    for (int step = 1; step <= 7; ++step) {
        game.RunFrames(1);
        EXPECT_NEAR(BorderScaleY(game), 0.15f * static_cast<float>(step), 1e-4f) << "closing step " << step;
    }
    EXPECT_GT(BorderScaleY(game), 1.0f) << "the last step shows its overshoot for one frame";
    EXPECT_EQ(showed, 0);

    // Frame 14: exactly closed, Showed, the lobby starts loading (it replaces the scene at frame end).
    game.RunFrames(1);
    EXPECT_EQ(BorderScaleY(game), 1.0f);
    EXPECT_EQ(showed, 1);
    EXPECT_EQ(showedFrame, 14u);
    EXPECT_EQ(game.ActiveBuildIndex(), 1);
    EXPECT_EQ(game.ActiveStateName(), "LoadLevelState");

    // Frames 15 to 21: the load is reported, the game loop begins and the curtain opens.
    for (int step = 1; step <= 7; ++step) {
        game.RunFrames(1);
        EXPECT_EQ(game.ActiveStateName(), "GameLoopState");
        EXPECT_NEAR(BorderScaleY(game), 1.0f - 0.15f * static_cast<float>(step), 1e-4f)
            << "opening step " << step;
    }
    EXPECT_LT(BorderScaleY(game), 0.0f);

    game.RunFrames(1);
    for (const engine::Ref<engine::Transform>& border : game.Curtain()->CurtainBorders()) {
        EXPECT_EQ(border->LocalScale(), engine::Vector3(1, 0, 1));
    }
    game.RunFrames(10);
    EXPECT_EQ(BorderScaleY(game), 0.0f);
    EXPECT_EQ(showed, 1);
}

INSTANTIATE_TEST_SUITE_P(TimeScales, GameFlowCurtain, ::testing::Values(1.0f, 0.0f),
                         [](const ::testing::TestParamInfo<float>& param) {
                             return param.param == 0.0f ? std::string("WhilePaused")
                                                        : std::string("AtNormalSpeed");
                         });

TEST(GameFlowTransfer, TransferToSavePointClosesAndOpensTheCurtainWithoutAnySceneLoad) {
    GameHarnessOptions options;
    options.AssetsRoot = peakrun::testing::GameTestAssets("GameFlow");
    GameHarness game(options);
    game.StoreProgress(game::PlayerProgress(1));
    ASSERT_TRUE(game.Boot());
    ASSERT_TRUE(game.RunUntilPlaying());

    game::Hero* hero = game.Factory()->CurrentHero();
    ASSERT_NE(hero, nullptr);
    auto* reader = hero->GetComponent<peakrun::testing::ProgressReaderProbe>();
    const std::uint64_t floor = game.Find("Floor")->InstanceId();
    const int buildIndex = game.ActiveBuildIndex();
    game::GameInformation::GameContinue = true;  // whatever it is, the transfer leaves it
    int beforeSceneLoaded = 0;
    game::GameInformation::BeforeSceneLoaded.Add([&] { ++beforeSceneLoaded; });
    int transfers = 0;
    hero->HeroTransfered().Add([&] {
        ++transfers;
        EXPECT_EQ(BorderScaleY(game), 1.0f) << "the hero moves behind the closed curtain";
    });

    game.StateMachine()->Enter<game::TransferToSavePointState>();
    EXPECT_EQ(game.ActiveStateName(), "TransferToSavePointState");
    ASSERT_TRUE(game.RunUntil([&] { return transfers == 1; }));
    EXPECT_EQ(game.ActiveStateName(), "GameLoopState");
    ASSERT_TRUE(game.RunUntilPlaying());

    EXPECT_EQ(transfers, 1);
    EXPECT_EQ(beforeSceneLoaded, 0);
    EXPECT_TRUE(game::GameInformation::GameContinue);
    EXPECT_EQ(game.ActiveBuildIndex(), buildIndex);
    EXPECT_EQ(game.Find("Floor")->InstanceId(), floor) << "no scene was loaded";
    EXPECT_EQ(game.Factory()->CurrentHero(), hero) << "nothing was created";
    EXPECT_EQ(reader->LoadCount, 1) << "progress readers are not informed by a transfer";
    EXPECT_EQ(game.Log().ErrorCount(), 0u);
}

}  // namespace
