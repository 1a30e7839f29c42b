// Start-up on the real assets: the six-frame wait, the states run inside the loader's Initialize(), the
// first start in the lobby, and the command line's start level.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "Data/PlayerProgress.h"
#include "Infrastructure/Factory/GameFactory.h"
#include "Infrastructure/GameBootstrapper.h"
#include "Infrastructure/GameLaunch.h"
#include "Infrastructure/States/GameStateMachine.h"
#include "Infrastructure/States/LoadProgressState.h"
#include "Logic/GameInformation.h"
#include "Logic/SaveLoadSystem.h"
#include "Services/PersistentProgress/IPersistantProgressService.h"
#include "Services/SaveLoad/SaveLoadService.h"
#include "StaticData/LevelStaticData.h"
#include "UI/HUD.h"
#include "Web/PlayerProgressLoader.h"
#include "engine/core/StateReport.h"
#include "engine/core/Time.h"
#include "game/support/GameHarness.h"

using peakrun::testing::GameHarness;
using peakrun::testing::GameHarnessOptions;

namespace {

// Nothing is stored before the boot, so this covers the path of a player without a save: build
// index 1 opens, the factory has built nothing, and the record exists only in memory.
TEST(GameFlowStartup, FirstStartOpensTheLobbyWithoutHeroHudOrBotsAndAFreshRecordAtLevelOne) {
    GameHarness game;
    ASSERT_TRUE(game.Boot());
    ASSERT_TRUE(game.RunUntilPlaying());

    EXPECT_EQ(game.ActiveBuildIndex(), 1);
    EXPECT_EQ(game.ActiveStateName(), "GameLoopState");
    game::GameFactory* factory = game.Factory();
    ASSERT_NE(factory, nullptr);
    EXPECT_EQ(factory->CurrentHero(), nullptr);
    EXPECT_EQ(factory->CurrentHud(), nullptr);
    EXPECT_EQ(factory->CurrentLevel(), nullptr);
    EXPECT_TRUE(factory->Npcs().empty());
    EXPECT_FALSE(factory->IsReleasingBots());
    EXPECT_TRUE(factory->ProgressReaders().empty());
    // The factory's pointers only tell what the factory knows of. Searching the scene by name also
    // catches a hero, HUD or bot that got there some other way.
    EXPECT_EQ(game.Find("HeroVoxelkin"), nullptr);
    EXPECT_EQ(game.Find("HUD"), nullptr);
    EXPECT_EQ(game.Find("NPC"), nullptr);

    // The shared pointer is held in a local because `position` below is a reference into the
    // record, which has to stay alive while its fields are checked.
    std::shared_ptr<game::PlayerProgress> progress = game.ProgressService()->Progress();
    ASSERT_NE(progress, nullptr);
    const game::PositionOnLevel& position = progress->WorldData.PositionOnLevel;
    EXPECT_EQ(position.LevelIndex, 1);
    EXPECT_EQ(position.Position, game::Vector3Data(0, 0, 0));
    EXPECT_EQ(position.Rotation, game::Vector3Data(0, 0, 0));
    // The fresh record is only written by the first save point.
    EXPECT_FALSE(game.SaveString(game::SaveLoadService::ProgressKey).has_value());
    // The flag turns true only when the build index being loaded is the one already active. Here
    // the step is from 0 to 1, so it stays false.
    EXPECT_FALSE(game::GameInformation::GameContinue);
    EXPECT_EQ(game.Log().ErrorCount(), 0u);
}

// Control runs through one event: the callback takes a snapshot in the middle of start-up, and the
// checks after the seventh frame read it. Values that have changed again by the end of that frame,
// such as whether the bootstrapper is kept, could not be checked from outside.
TEST(GameFlowStartup, WaitsExactlySixFramesThenRunsTheStatesInsideTheLoadersInitialize) {
    GameHarness game;
    ASSERT_TRUE(game.Boot());
    engine::GameObject* bootstrapper = game.Find("GameBootstrapper");
    engine::GameObject* loader = game.Find("PlayerProgressLoader");
    ASSERT_NE(bootstrapper, nullptr);
    ASSERT_NE(loader, nullptr);

    // The level load raises BeforeSceneLoaded as it begins: what the game looks like at that moment
    // tells which steps have run and which have not.
    struct Seen {
        // The defaults are the opposite of what is expected further down (kept where not kept is
        // expected, 0 where -1 is), so a field that the callback fails to fill makes the test fail
        // instead of passing by chance.
        std::uint64_t Frame = 0;
        std::string State;
        bool BootstrapperKept = true;
        bool LoaderKept = false;
        bool StoreLoaded = false;
        int SavedLevelBuildIndex = 0;
        bool HasProgress = false;
    };
    std::vector<Seen> seen;
    // The callback has to be added before the frames run, since the event comes during frame 7. It
    // captures by reference, so the locals it uses must stay in scope while frames are stepped.
    game::GameInformation::BeforeSceneLoaded.Add([&] {
        Seen now;
        now.Frame = engine::Time::FrameCount();
        now.State = game.ActiveStateName();
        now.BootstrapperKept = game.IsInKeptScene(*bootstrapper);
        now.LoaderKept = game.IsInKeptScene(*loader);
        now.StoreLoaded = game::SaveLoadSystem::Data() != nullptr;
        // The state machine can be used here without a null check because the event is raised from
        // within one of its states. Before the seventh frame it is still null, as checked below.
        now.SavedLevelBuildIndex =
            game.StateMachine()->GetState<game::LoadProgressState>()->SavedLevelBuildIndex();
        now.HasProgress = game.ProgressService()->Progress() != nullptr;
        seen.push_back(now);
    });

    // Booting counts no frame of its own: after these six steps neither the state machine nor the
    // save data exists, and the next step is the one that reports frame count 7.
    game.RunFrames(6);
    EXPECT_EQ(game.StateMachine(), nullptr);
    EXPECT_EQ(game::SaveLoadSystem::Data(), nullptr) << "the save store is touched before the seventh frame";
    EXPECT_TRUE(seen.empty());
    EXPECT_FALSE(game.IsInKeptScene(*bootstrapper));

    game.RunFrames(1);
    // The size is asserted, not just expected, because the lines below index the first entry. It
    // also shows that the event is raised once, not once per state.
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].Frame, 7u);
    EXPECT_EQ(seen[0].State, "LoadLevelState");
    EXPECT_TRUE(seen[0].StoreLoaded);
    EXPECT_TRUE(seen[0].HasProgress);
    // With no record stored, the load-progress state leaves -1 here. As the snapshot's default is
    // 0, the value must have been read from the state.
    EXPECT_EQ(seen[0].SavedLevelBuildIndex, -1) << "the load-progress state ran before the level load";
    EXPECT_TRUE(seen[0].LoaderKept) << "Initialize() has begun";
    EXPECT_FALSE(seen[0].BootstrapperKept)
        << "the start-up component is kept only after Initialize() returns";

    // Right after Initialize(), still before the first scene change.
    EXPECT_TRUE(game.IsInKeptScene(*bootstrapper));
    // Entering the load state does not change the scene yet. The curtain closes first, over
    // several frames, so build index 0 is still active although the state is already
    // LoadLevelState.
    EXPECT_EQ(game.ActiveBuildIndex(), 0);
    EXPECT_EQ(game.ActiveStateName(), "LoadLevelState");
}

TEST(GameFlowStartup, StartLevelFromTheCommandLineWinsOverTheSavedChoice) {
    GameHarnessOptions options;
    // The two sources must disagree for the test to prove anything. Level n sits at build index n
    // + 1, so start level 2 gives index 3, while the stored level 1 would give index 2.
    options.StartLevel = 2;
    GameHarness game(options);
    game.StoreProgress(game::PlayerProgress(1));
    ASSERT_TRUE(game.Boot());
    ASSERT_TRUE(game.RunUntilPlaying());

    EXPECT_EQ(game.ActiveBuildIndex(), 3);
    ASSERT_NE(game.Factory()->CurrentLevel(), nullptr);
    EXPECT_EQ(game.Factory()->CurrentLevel()->LevelNumber, 2);
    // The record in memory is the stored one, not a fresh one: the level's start save point then
    // writes level 2 into it as soon as the hero stands on it.
    EXPECT_EQ(game.ProgressService()->Progress()->WorldData.PositionOnLevel.LevelIndex, 2);
}

// The ordinary return of a player: no start level is set, so the stored record alone picks the
// scene, and level 2 leads to build index 2 + 1 = 3.
TEST(GameFlowStartup, StoredRecordOfLevelTwoStartsInBuildIndexThreeWithHeroAndHud) {
    GameHarness game;
    game.StoreProgress(game::PlayerProgress(2));
    ASSERT_TRUE(game.Boot());
    ASSERT_TRUE(game.RunUntilPlaying());

    EXPECT_EQ(game.ActiveBuildIndex(), 3);
    game::GameFactory* factory = game.Factory();
    ASSERT_NE(factory->CurrentHero(), nullptr);
    ASSERT_NE(factory->CurrentHud(), nullptr);
    // Level 2 of the game's own content shows the timer.
    ASSERT_NE(factory->CurrentHud()->Timer(), nullptr);
    EXPECT_TRUE(factory->CurrentHud()->Timer()->ActiveSelf());
    EXPECT_EQ(game.Log().ErrorCount(), 0u);
}

TEST(GameFlowStartup, StateReportShowsTheActiveStateTheRecordInMemoryAndTheSaveStore) {
    GameHarness game;
    game.StoreProgress(game::PlayerProgress(2));
    game::GameLaunch::AddStateSections();
    ASSERT_TRUE(game.Boot());
    // The report is built twice, before any frame has run and again in play. The first must
    // already contain both keys with null values: the parsed report is const, and nlohmann's const
    // operator[] requires the key to exist.
    const auto before = nlohmann::json::parse(engine::StateReport::Build());
    EXPECT_TRUE(before["gameState"]["activeState"].is_null());
    EXPECT_TRUE(before["gameState"]["progress"].is_null());

    ASSERT_TRUE(game.RunUntilPlaying());
    const auto report = nlohmann::json::parse(engine::StateReport::Build());
    EXPECT_EQ(report["scene"]["buildIndex"], 3);
    EXPECT_EQ(report["gameState"]["activeState"], "GameLoopState");
    EXPECT_EQ(report["gameState"]["progress"]["WorldData"]["PositionOnLevel"]["LevelIndex"], 2);
    EXPECT_TRUE(report["saveStore"].is_object());
    game::GameLaunch::RemoveStateSections();
}

}  // namespace
