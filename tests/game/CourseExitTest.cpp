// Level exits in the real game on a six-scene test build: 0 start-up, 1 lobby, 2..5 levels 1..4 (all
// the flat test level, whose finish stands at (-5, 0, 50) and plain exit at (5, 0, 50)).

#include <gtest/gtest.h>

#include "CourseGame.h"
#include "Hero/HeroMove.h"
#include "Logic/SaveLoadSystem.h"

using peakrun::testing::CourseGame;
using peakrun::testing::CourseTestLevel;

namespace {

// Four equal entries fill build indices 2 to 5, so level n is build index n + 1.
std::vector<CourseTestLevel> SixScenes() {
    return std::vector<CourseTestLevel>(4, CourseTestLevel{"Flat.json", {0.0f, 0.0f, 2.0f}});
}

constexpr engine::Vector3 kFinish{-5.0f, 0.0f, 50.0f};
constexpr engine::Vector3 kPlainExit{5.0f, 0.0f, 50.0f};

// One way out of a level and what it should leave behind. `Level` is a level number while
// `LoadsBuildIndex` is a scene index: from level 3 the next scene is 5, and 1 is the lobby.
struct ExitCase {
    const char* Name;
    int Level;
    engine::Vector3 Exit;
    bool NextLevelClosed;  // LevelOpenedKey of level + 1 holds -1
    int LoadsBuildIndex;
    int MaxLevelReachedAfter;  // -1: not written
    int SavePointIndexAfter;   // the start save point of the level stores 0; 5 was stored before
};

// GoogleTest finds this by argument type and prints the name in place of the raw bytes of the
// struct.
void PrintTo(const ExitCase& c, std::ostream* out) {
    *out << c.Name;
}

class CourseExits : public ::testing::TestWithParam<ExitCase> {};

TEST_P(CourseExits, LoadTheNextSceneOrTheLobbyAndUpdateTheSavedLevel) {
    const ExitCase& c = GetParam();
    CourseGame course(SixScenes(), c.Level);
    // With 2 stored, finishing level 3 raises the value to 4, while finishing level 1 would give 2
    // and changes nothing.
    std::vector<std::pair<std::string, int>> save = {{game::SaveLoadSystem::MaxLevelReachedKey, 2}};
    if (c.NextLevelClosed) {
        save.emplace_back(std::string(game::SaveLoadSystem::LevelOpenedKey) + std::to_string(c.Level + 1),
                          -1);
    }
    course.StoreSave(std::nullopt, save);
    ASSERT_TRUE(course.Start());
    ASSERT_EQ(course.Game().ActiveBuildIndex(), c.Level + 1);
    // Stored only after the start, because the level's own start save point has written 0 by then
    // and would overwrite an earlier value.
    game::SaveLoadSystem::SaveCurrentSavePointIndex(5);

    course.Warp(c.Exit);
    // Stops at the moment of loading, while the hero that touched the exit can still be examined.
    ASSERT_TRUE(course.Game().RunUntil([&] { return course.Game().ActiveStateName() == "LoadLevelState"; }));
    EXPECT_FALSE(course.Mover()->Enabled()) << "the exit stops the hero";
    ASSERT_TRUE(course.RunUntilPlaying());

    EXPECT_EQ(course.Game().ActiveBuildIndex(), c.LoadsBuildIndex);
    EXPECT_EQ(game::SaveLoadSystem::MaxReachedLevel(-1), c.MaxLevelReachedAfter);
    // The lobby has no start save point to write 0, so there the value shows what the exit itself
    // did: a finish resets it to 0 and a plain exit leaves the 5.
    EXPECT_EQ(course.SavePointIndex(), c.LoadsBuildIndex > 1 ? 0 : c.SavePointIndexAfter)
        << "a loaded level's start save point stores 0 again";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CourseExits,
    ::testing::Values(
        ExitCase{"FinishOfLevelThreeLoadsSceneFive", 3, kFinish, false, 5, 4, 0},
        ExitCase{"FinishOfLevelThreeLoadsTheLobbyWhenLevelFourIsClosed", 3, kFinish, true, 1, 4, 0},
        ExitCase{"FinishOfTheLastSceneLoadsTheLobby", 4, kFinish, false, 1, 5, 0},
        ExitCase{"FinishBelowTheReachedMaximumLeavesIt", 1, kFinish, false, 3, 2, 0},
        ExitCase{"PlainExitLoadsTheNextSceneAndSavesNothing", 3, kPlainExit, false, 5, 2, 0},
        ExitCase{"PlainExitOfTheLastSceneLoadsTheLobbyAndKeepsTheSavePoint", 4, kPlainExit, false, 1, 2, 5}),
    [](const ::testing::TestParamInfo<ExitCase>& param) { return std::string(param.param.Name); });

}  // namespace
