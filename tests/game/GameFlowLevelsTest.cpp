// Level loads on a test build (tests/game/assets/GameFlow): which scene and description a stored
// record leads to, GameContinue across loads, the hero, HUD and progress readers of a built level,
// the bots' creation and release, and stored levels the build cannot serve.
//
// The test build: 0 start-up, 1 lobby, 2..4 levels 1..3 (all described), 5 a scene without a
// description (level 4), 6 a scene file that does not exist (level 5), 7 a malformed scene (level 6).

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>

#include "Data/PlayerProgress.h"
#include "Hero/Hero.h"
#include "Infrastructure/Factory/GameFactory.h"
#include "Infrastructure/States/GameStateMachine.h"
#include "Infrastructure/States/LoadLevelState.h"
#include "Logic/GameInformation.h"
#include "Logic/LoadLevelData.h"
#include "NPC/SceneNPC.h"
#include "Services/PersistentProgress/IPersistantProgressService.h"
#include "Services/SaveLoad/SaveLoadService.h"
#include "StaticData/LevelStaticData.h"
#include "UI/HUD.h"
#include "engine/core/Time.h"
#include "game/support/GameHarness.h"
#include "game/support/ProgressProbes.h"

using peakrun::testing::GameHarness;
using peakrun::testing::GameHarnessOptions;
using peakrun::testing::GameTestAssets;
using peakrun::testing::ProgressReaderProbe;
using peakrun::testing::ProgressWriterProbe;

namespace {

GameHarnessOptions TestBuild() {
    GameHarnessOptions options;
    options.AssetsRoot = GameTestAssets("GameFlow");
    return options;
}

// Boots with a stored record of `level` (none when nullopt) and plays until the curtain is open.
void StartAt(GameHarness& game, std::optional<int> level) {
    if (level) {
        game.StoreProgress(game::PlayerProgress(*level));
    }
    ASSERT_TRUE(game.Boot());
    ASSERT_TRUE(game.RunUntilPlaying()) << "stuck in " << game.ActiveStateName();
}

void Load(GameHarness& game, int buildIndex) {
    game.StateMachine()->Enter<game::LoadLevelState, game::LoadLevelData>(game::LoadLevelData(buildIndex));
    ASSERT_TRUE(game.RunUntilPlaying()) << "stuck in " << game.ActiveStateName();
}

TEST(GameFlowLevels, StoredRecordOfLevelThreeLoadsBuildIndexFourWithDescriptionThree) {
    GameHarness game(TestBuild());
    StartAt(game, 3);

    EXPECT_EQ(game.ActiveBuildIndex(), 4);
    game::GameFactory* factory = game.Factory();
    ASSERT_NE(factory->CurrentLevel(), nullptr);
    EXPECT_EQ(factory->CurrentLevel()->LevelNumber, 3);
    EXPECT_EQ(factory->CurrentLevel()->Name, "Third");

    game::Hero* hero = factory->CurrentHero();
    ASSERT_NE(hero, nullptr);
    const engine::Vector3 at = hero->GetTransform().Position();
    EXPECT_NEAR(at.x, 3.0f, 1e-4f);
    EXPECT_NEAR(at.y, 1.0f, 1e-4f);
    EXPECT_NEAR(at.z, -2.0f, 1e-4f);
    EXPECT_NEAR(hero->GetTransform().EulerAngles().y, 90.0f, 1e-3f);

    ASSERT_NE(factory->CurrentHud(), nullptr);
    ASSERT_NE(factory->CurrentHud()->Timer(), nullptr);
    EXPECT_FALSE(factory->CurrentHud()->Timer()->ActiveSelf()) << "level 3 does not use the timer";
    EXPECT_TRUE(factory->Npcs().empty()) << "level 3 does not spawn bots";
    EXPECT_FALSE(factory->IsReleasingBots());

    auto* reader = hero->GetComponent<ProgressReaderProbe>();
    ASSERT_NE(reader, nullptr);
    EXPECT_EQ(reader->LoadCount, 1);
    EXPECT_EQ(reader->LastLevelIndex, 3);
    EXPECT_EQ(game.Log().ErrorCount(), 0u);
}

TEST(GameFlowLevels, FactoryRegistersActiveReadersAndWritersInTheEnginesOrderAndCleanupForgetsThem) {
    GameHarness game(TestBuild());
    StartAt(game, 1);
    game::GameFactory* factory = game.Factory();
    game::Hero* hero = factory->CurrentHero();
    ASSERT_NE(hero, nullptr);
    auto* rootReader = hero->GetComponent<ProgressReaderProbe>();
    auto* writer = game.Find("Backpack")->GetComponent<ProgressWriterProbe>();
    auto* sleeping = game.Find("Sleeping")->GetComponent<ProgressReaderProbe>();

    ASSERT_EQ(factory->ProgressReaders().size(), 2u);
    EXPECT_EQ(factory->ProgressReaders()[0].Get(), rootReader);
    EXPECT_EQ(factory->ProgressReaders()[1].Get(), writer);
    ASSERT_EQ(factory->ProgressWriters().size(), 1u);
    EXPECT_EQ(factory->ProgressWriters()[0].Get(), writer);
    // Every registered reader got the record once, in the level load; the inactive one was left out.
    EXPECT_EQ(rootReader->LoadCount, 1);
    EXPECT_EQ(writer->LoadCount, 1);
    EXPECT_EQ(sleeping->LoadCount, 0);

    ProgressWriterProbe extra;
    factory->RegisteredProgressWriter(&extra);
    ASSERT_EQ(factory->ProgressReaders().size(), 3u);
    EXPECT_EQ(factory->ProgressReaders()[2].Get(), &extra);
    ASSERT_EQ(factory->ProgressWriters().size(), 2u);
    EXPECT_EQ(factory->ProgressWriters()[1].Get(), &extra);

    game.StateMachine()->Enter<game::LoadLevelState, game::LoadLevelData>(game::LoadLevelData(1));
    EXPECT_TRUE(factory->ProgressReaders().empty());
    EXPECT_TRUE(factory->ProgressWriters().empty());
    // Hero, HUD and level stay current until the next level is built.
    EXPECT_EQ(factory->CurrentHero(), hero);
    ASSERT_NE(factory->CurrentLevel(), nullptr);
    EXPECT_EQ(factory->CurrentLevel()->LevelNumber, 1);
}

TEST(GameFlowLevels, LoadingTheSameBuildIndexAgainSetsGameContinueAndRebuildsTheScene) {
    GameHarness game(TestBuild());
    StartAt(game, std::nullopt);
    EXPECT_FALSE(game::GameInformation::GameContinue);

    struct Step {
        int BuildIndex;
        bool GameContinue;
    };
    const Step steps[] = {{2, false}, {2, true}, {1, false}, {2, false}, {3, false}, {3, true}, {3, true}};
    std::uint64_t lastFloor = 0;
    int lastIndex = 1;
    for (const Step& step : steps) {
        Load(game, step.BuildIndex);
        SCOPED_TRACE("build index " + std::to_string(step.BuildIndex) + " after " +
                     std::to_string(lastIndex));
        EXPECT_EQ(game.ActiveBuildIndex(), step.BuildIndex);
        EXPECT_EQ(game::GameInformation::GameContinue, step.GameContinue);
        engine::GameObject* floor = game.Find(step.BuildIndex == 1 ? "LobbyFloor" : "Floor");
        ASSERT_NE(floor, nullptr);
        EXPECT_NE(floor->InstanceId(), lastFloor) << "the scene's objects are created anew on every load";
        lastFloor = floor->InstanceId();
        lastIndex = step.BuildIndex;
    }
}

// Steps frames until every bot has been released; gives the order of release and the game time of each.
struct Releases {
    std::vector<std::size_t> Order;
    std::vector<float> At;
};
Releases RunUntilAllReleased(GameHarness& game, const std::vector<engine::Ref<game::SceneNPC>>& bots) {
    Releases releases;
    const bool done = game.RunUntil(
        [&] {
            for (std::size_t i = 0; i < bots.size(); ++i) {
                const bool seen =
                    std::find(releases.Order.begin(), releases.Order.end(), i) != releases.Order.end();
                if (bots[i] != nullptr && bots[i]->IsInitialized() && !seen) {
                    releases.Order.push_back(i);
                    releases.At.push_back(engine::Time::GetTime());
                }
            }
            return releases.Order.size() == bots.size();
        },
        60 * 10);
    EXPECT_TRUE(done) << releases.Order.size() << " of " << bots.size() << " bots released";
    return releases;
}

// Released in creation order, one at a time, each 1 to 2 s of game time after the one before (the first
// after the bots' creation), as seen at the first frame after its wait ends.
void ExpectReleasedOneByOne(const Releases& releases, float createdAt, float frameTime) {
    std::vector<std::size_t> inOrder(releases.Order.size());
    std::iota(inOrder.begin(), inOrder.end(), std::size_t{0});
    EXPECT_EQ(releases.Order, inOrder);
    float previous = createdAt;
    for (float at : releases.At) {
        EXPECT_GE(at - previous, 1.0f - 1e-4f);
        EXPECT_LE(at - previous, 2.0f + frameTime + 1e-4f);
        previous = at;
    }
}

TEST(GameFlowLevels, BotsAreCreatedHiddenAtOnceAndReleasedOneByOneAfterWaitsOfGameTime) {
    GameHarness game(TestBuild());
    game.StoreProgress(game::PlayerProgress(2));
    ASSERT_TRUE(game.Boot());
    ASSERT_TRUE(game.RunUntil([&] { return game.ActiveStateName() == "GameLoopState"; }));
    const float createdAt = engine::Time::GetTime();

    game::GameFactory* factory = game.Factory();
    const std::vector<engine::Ref<game::SceneNPC>> bots = factory->Npcs();
    ASSERT_EQ(bots.size(), 3u) << "MaxSpawnCount 3";
    for (const auto& bot : bots) {
        ASSERT_NE(bot.Get(), nullptr);
        const engine::Vector3 at = bot->GetTransform().Position();
        // Spawn square of half side 1.5 around the level's start (4, 0, -6).
        EXPECT_LE(std::fabs(at.x - 4.0f), 1.5f);
        EXPECT_LE(std::fabs(at.z + 6.0f), 1.5f);
        EXPECT_EQ(at.y, 0.0f);
        EXPECT_FALSE(bot->IsInitialized());
        EXPECT_FALSE(bot->GetTransform().Find("Container")->GetGameObject().ActiveSelf()) << "created hidden";
    }
    EXPECT_TRUE(factory->IsReleasingBots());

    ExpectReleasedOneByOne(RunUntilAllReleased(game, bots), createdAt, game.FrameTime());
    // Names hand out in turn from the shared list; every bot runs to the level's finish.
    EXPECT_EQ(bots[0]->NickName(), "Alpha");
    EXPECT_EQ(bots[1]->NickName(), "Bravo");
    EXPECT_EQ(bots[2]->NickName(), "Alpha");
    for (const auto& bot : bots) {
        EXPECT_EQ(bot->FinishMovementPoint(), engine::Vector3(1, 2, 30));
        EXPECT_TRUE(bot->GetTransform().Find("Container")->GetGameObject().ActiveSelf()) << "its body shows";
    }
    EXPECT_EQ(factory->CurrentSpawnBotIndex(), 3);
    EXPECT_FALSE(factory->IsReleasingBots());
}

TEST(GameFlowLevels, ALevelLoadStopsTheReleaseOfBotsStillWaiting) {
    GameHarness game(TestBuild());
    game.StoreProgress(game::PlayerProgress(2));
    ASSERT_TRUE(game.Boot());
    ASSERT_TRUE(game.RunUntil([&] { return game.ActiveStateName() == "GameLoopState"; }));
    game::GameFactory* factory = game.Factory();
    const std::vector<engine::Ref<game::SceneNPC>> oldBots = factory->Npcs();
    ASSERT_EQ(oldBots.size(), 3u);
    game.RunSeconds(0.5);  // shorter than the shortest wait: nobody has been released

    // The same level again: a release left running would hand the new bots out early and twice as fast.
    game.StateMachine()->Enter<game::LoadLevelState, game::LoadLevelData>(game::LoadLevelData(3));
    EXPECT_TRUE(factory->Npcs().empty());
    EXPECT_EQ(factory->CurrentSpawnBotIndex(), 0);
    ASSERT_TRUE(game.RunUntil([&] {
        for (const auto& bot : oldBots) {
            EXPECT_TRUE(bot == nullptr || !bot->IsInitialized())
                << "an old bot was released behind the curtain";
        }
        return game.ActiveStateName() == "GameLoopState";
    }));
    const float createdAt = engine::Time::GetTime();
    const std::vector<engine::Ref<game::SceneNPC>> newBots = factory->Npcs();
    ASSERT_EQ(newBots.size(), 3u);
    ExpectReleasedOneByOne(RunUntilAllReleased(game, newBots), createdAt, game.FrameTime());
    EXPECT_EQ(factory->CurrentSpawnBotIndex(), 3);
}

struct UnservableLevel {
    int Level;
    const char* Error;
};

class GameFlowUnservableLevel : public ::testing::TestWithParam<UnservableLevel> {};

TEST_P(GameFlowUnservableLevel, StoredLevelTheBuildCannotServeIsLoggedAndTheLobbyLoads) {
    const UnservableLevel& level = GetParam();
    GameHarness game(TestBuild());
    StartAt(game, level.Level);

    EXPECT_EQ(game.ActiveBuildIndex(), 1);
    EXPECT_TRUE(game.LogContainsError(level.Error)) << "expected an error containing: " << level.Error;
    EXPECT_TRUE(game.LogContainsError("loading the lobby instead"));
    EXPECT_EQ(game.Factory()->CurrentHero(), nullptr);
    EXPECT_EQ(game.Factory()->CurrentHud(), nullptr);
    // Nothing the player had is lost: the record stays current and stored.
    EXPECT_EQ(game.ProgressService()->Progress()->WorldData.PositionOnLevel.LevelIndex, level.Level);
    EXPECT_TRUE(game.SaveString(game::SaveLoadService::ProgressKey).has_value());
}

INSTANTIATE_TEST_SUITE_P(Cases, GameFlowUnservableLevel,
                         ::testing::Values(UnservableLevel{4, "no level description with LevelNumber 4"},
                                           UnservableLevel{9, "the build has no scene with that index"},
                                           UnservableLevel{5, "Scenes/Missing.json does not exist"},
                                           UnservableLevel{6, "build index 7 did not load"}),
                         [](const ::testing::TestParamInfo<UnservableLevel>& param) {
                             return "Level" + std::to_string(param.param.Level);
                         });

}  // namespace
