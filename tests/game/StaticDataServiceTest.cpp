// The level descriptions: loaded from "Static Data/Levels" whatever the file order, looked up by level
// number, a duplicate number reported with both files named, and an empty folder.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "Services/StaticDataService/StaticDataService.h"
#include "StaticData/LevelStaticData.h"
#include "engine/core/Debug.h"
#include "engine/core/Runtime.h"
#include "game/support/GameHarness.h"

namespace {

class StaticDataServiceTest : public ::testing::Test {
protected:
    // Takes the root as an argument because the tests use different asset folders. It is not part
    // of SetUp, so each test must call it before loading the service.
    void Boot(const std::string& assetsRoot) {
        engine::RuntimeOptions options;
        options.AssetsRoot = assetsRoot;
        // A placeholder entry: with LoadFirstScene off, boot does not open it.
        options.BuildScenes = {"Scenes/Unused.json"};
        options.LoadFirstScene = false;
        ASSERT_TRUE(engine::Runtime::Boot(options));
    }
    void TearDown() override { engine::Runtime::Shutdown(); }

    // Keeps the order of the list, so comparing the result checks the sorting as well as the
    // content.
    static std::vector<int> Numbers(const std::vector<std::shared_ptr<game::LevelStaticData>>& levels) {
        std::vector<int> numbers;
        for (const auto& level : levels) {
            numbers.push_back(level->LevelNumber);
        }
        return numbers;
    }

    engine::LogCapture Log{false};
    game::StaticDataService Service;
};

TEST_F(StaticDataServiceTest, DescriptionsLoadedInTheOrderThreeOneTwoAreListedAscendingAndFoundByNumber) {
    Boot(peakrun::testing::GameTestAssets("LevelsOrdered"));
    Service.Load();

    EXPECT_EQ(Numbers(Service.GetAllLevels()), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(Service.LevelCount(), 3);
    ASSERT_NE(Service.ForLevel(2), nullptr);
    EXPECT_EQ(Service.ForLevel(2)->Name, "Two");
    EXPECT_EQ(Service.ForLevel(0), nullptr) << "the lobby has no description";
    EXPECT_EQ(Service.ForLevel(4), nullptr);
    EXPECT_FALSE(Service.HasLoadErrors());
    EXPECT_EQ(Log.ErrorCount(), 0u);
}

TEST_F(StaticDataServiceTest, DuplicateLevelNumberIsReportedWithBothFilesAndTheFirstFileKept) {
    Boot(peakrun::testing::GameTestAssets("LevelsDuplicate"));
    Service.Load();

    EXPECT_TRUE(Service.HasLoadErrors());
    // One error has to carry both file names and the number, as the three checks below look into
    // the same single message.
    EXPECT_EQ(Log.ErrorCount(), 1u);
    EXPECT_TRUE(Log.ContainsError("Static Data/Levels/Forest.json"));
    EXPECT_TRUE(Log.ContainsError("Static Data/Levels/Mountain.json"));
    EXPECT_TRUE(Log.ContainsError("LevelNumber 1"));
    ASSERT_NE(Service.ForLevel(1), nullptr);
    EXPECT_EQ(Service.ForLevel(1)->Name, "Kept");
    // The clash costs only the second file with number 1; level 2 is still loaded and listed.
    EXPECT_EQ(Numbers(Service.GetAllLevels()), (std::vector<int>{1, 2}));
}

TEST_F(StaticDataServiceTest, EmptyFolderGivesNoLevels) {
    // The process id keeps test processes running at the same time out of each other's folder.
    const std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("peakrun-empty-levels-" + std::to_string(::getpid()));
    // The folder exists but holds nothing, so this covers an empty listing and not a missing path.
    std::filesystem::create_directories(root / "Resources" / "Static Data" / "Levels");
    Boot(root.string());
    Service.Load();

    EXPECT_TRUE(Service.GetAllLevels().empty());
    EXPECT_EQ(Service.LevelCount(), 0);
    EXPECT_EQ(Service.ForLevel(1), nullptr);
    EXPECT_EQ(Log.ErrorCount(), 0u);
    // Reached even when a check above fails: the EXPECT macros do not return, and a failed
    // assertion in Boot leaves only Boot.
    std::filesystem::remove_all(root);
}

}  // namespace
