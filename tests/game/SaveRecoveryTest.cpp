// The real game started on saves that went wrong: a damaged preferences file, a save row or record it
// cannot read, a saved position that cannot hold the hero; and the save persisting what waits in
// memory when the player leaves.

#include <gtest/gtest.h>

#include "UI/SaveRecoveryNotice.h"
#include "engine/ui/Text.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <string>

#include "Data/DataExtensions.h"
#include "Data/PlayerProgress.h"
#include "Hero/Hero.h"
#include "Infrastructure/Factory/GameFactory.h"
#include "Logic/SaveLoadSystem.h"
#include "PersistenceTempDir.h"
#include "StaticData/LevelStaticData.h"
#include "Web/PlayerData.h"
#include "Web/PlayerProgressLoader.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/prefs/PlayerPrefs.h"
#include "support/GameHarness.h"
#include "support/FileText.h"

namespace {

using peakrun::testing::GameHarness;
using peakrun::testing::GameHarnessOptions;
using peakrun::testing::PersistenceTempDir;

using peakrun::testing::ReadWholeFile;

// A save store holding only this progress record text, as the game stores it.
std::string StoreWithProgressText(const std::string& progress) {
    // The text goes in as a plain string value and the game's own serializer writes the store
    // around it. Broken JSON in the record therefore still leaves the outer store readable, and
    // the damage stays confined to the one record.
    game::PlayerData data(nullptr);
    data.SetString("Progress", progress);
    return game::DataExtensions::ToJson(data);
}

// Name becomes the suffix of the generated test's name, so it must be unique and hold letters,
// digits or underscores.
struct BadPosition {
    const char* Name;
    float X, Y, Z;
};

// GoogleTest finds this overload through the argument's namespace, so it has to stay beside the
// type. Without it a failure would print the struct's raw bytes.
void PrintTo(const BadPosition& position, std::ostream* out) {
    *out << position.Name;
}

class SavedPositionTest : public ::testing::TestWithParam<BadPosition> {};

TEST_P(SavedPositionTest, APositionThatCannotHoldTheHeroStartsItAtTheLevelStartLoggedOnce) {
    GameHarness game;
    const BadPosition& bad = GetParam();
    game::PlayerProgress progress(1);
    progress.WorldData.PositionOnLevel =
        game::PositionOnLevel(1, game::Vector3Data(bad.X, bad.Y, bad.Z), game::Vector3Data(0, 0, 0));
    game.StoreProgress(progress);
    ASSERT_TRUE(game.Boot());
    ASSERT_TRUE(game.RunUntilPlaying());
    // Level 1 sits at build index 2, after the lobby at 1. The bad position costs the player the
    // spot, not the level.
    ASSERT_EQ(game.ActiveBuildIndex(), 2);
    // A second of play gives a hero without ground under it time to fall before its height is
    // compared.
    game.RunSeconds(1.0);

    const engine::Vector3 start = game.Factory()->CurrentLevel()->InitialHeroPosition.Position;
    const engine::Vector3 hero = game.Factory()->CurrentHero()->GetGameObject().GetTransform().Position();
    // Distance along the ground and height are checked apart, since the hero settles vertically
    // after being placed. A NaN coordinate fails here too, because comparisons with NaN are false.
    EXPECT_LT(std::hypot(hero.x - start.x, hero.z - start.z), 1.0f);
    EXPECT_LT(std::fabs(hero.y - start.y), 3.0f) << "standing on the course, not falling";
    // This counts the errors of the whole run, so an unrelated error during boot fails the test as
    // well.
    EXPECT_EQ(game.Log().ErrorCount(), 1u);
    EXPECT_TRUE(game.LogContainsError("the saved position on level 1 cannot be used"));
}

// The cases need different checks to catch them. NaN is not a number at all; 3e38 is finite, just
// under the float maximum of about 3.4e38, but overflows when squared as a float; the last two are
// ordinary numbers far from the course.
INSTANTIATE_TEST_SUITE_P(Positions, SavedPositionTest,
                         ::testing::Values(BadPosition{"NotANumber", std::numeric_limits<float>::quiet_NaN(), 1, 1},
                                           BadPosition{"Huge", 3e38f, 1, 1},
                                           BadPosition{"FarBelow", 0, -1e6f, 0},
                                           BadPosition{"FarAside", 5000, 1, 0}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(SaveRecovery, AnUnreadableProgressRecordIsKeptAsideBeforeASaveReplacesIt) {
    PersistenceTempDir dir;
    // The directory is declared before the harness, so it is destroyed after it and outlives the
    // game that writes there.
    GameHarness game(GameHarnessOptions{.DataDir = dir.String()});
    // The record is broken twice over: 1e400 is beyond the range of a double, and the closing
    // brace is missing.
    game.StoreSaveStoreText(StoreWithProgressText("{\"WorldData\":1e400"));
    ASSERT_TRUE(game.Boot());
    ASSERT_TRUE(game.RunUntilPlaying());
    EXPECT_EQ(game.ActiveBuildIndex(), 1) << "an unreadable record starts as none";

    const auto copies = dir.FilesStartingWith("Progress-backup-");
    ASSERT_EQ(copies.size(), 1u);
    // The copy must hold the text exactly as it was stored, not a repaired or re-serialized form.
    EXPECT_EQ(ReadWholeFile(copies[0]), "{\"WorldData\":1e400");
    EXPECT_TRUE(game.LogContainsError(copies[0].string()));
}

TEST(SaveRecovery, ASaveRowOfTheWrongTypeIsKeptAsideAndTheGameSavesAgain) {
    PersistenceTempDir dir;
    GameHarness game(GameHarnessOptions{.DataDir = dir.String()});
    // Set before Boot, so the loader meets an integer in the row where it expects the text of the
    // store.
    engine::PlayerPrefs::SetInt(game::PlayerProgressLoader::PlayerProgressLoaderKey, 42);
    ASSERT_TRUE(game.Boot());
    ASSERT_TRUE(game.RunUntilPlaying());

    const auto copies = dir.FilesStartingWith("PlayerProgressLoader-backup-");
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(ReadWholeFile(copies[0]), "42");
    EXPECT_TRUE(game.LogContainsError("stored as an integer"));
    // Adding gems writes the row again. No frame runs before it is read back, so the write has to
    // happen within the call.
    game::SaveLoadSystem::AddGems(3);
    EXPECT_NE(game.PrefsString(game::PlayerProgressLoader::PlayerProgressLoaderKey).find("GemsCountKey"),
              std::string::npos);
}

TEST(SaveRecovery, ADamagedPreferencesFileIsMovedAsideAndTheGameSavesAtOnce) {
    PersistenceTempDir dir;
    std::string garbage(20000, '\0');
    for (std::size_t i = 0; i < garbage.size(); ++i) {
        // A fixed pattern, so each run sees the same bytes. As 251 is prime, the values run
        // through 0 to 250 before repeating: 0, 138, 25 and so on, which is no SQLite header.
        garbage[i] = static_cast<char>(i * 7919 % 251);
    }
    {
        // The enclosing block closes the stream, so the bytes are on disk before the harness opens
        // the preferences. Binary mode keeps newline bytes from being translated.
        std::ofstream out(dir.Path() / "prefs.sqlite3", std::ios::binary);
        out << garbage;
    }
    GameHarness game(GameHarnessOptions{.DataDir = dir.String()});
    // Recovery has to end in a new file on disk; a fallback to memory would lose the save at exit.
    ASSERT_FALSE(engine::PlayerPrefs::IsInMemory());
    ASSERT_TRUE(game.Boot());
    ASSERT_TRUE(game.RunUntilPlaying());
    EXPECT_EQ(game.ActiveBuildIndex(), 1);

    const auto aside = dir.FilesStartingWith("prefs-damaged-");
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(ReadWholeFile(aside[0]), garbage);
    // The player is told on screen, once.
    auto* notice = game.FindComponent<game::SaveRecoveryNotice>();
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->IsShowing());
    engine::GameObject* text = game.Find("SaveRecoveryNoticeText");
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(text->ActiveInHierarchy());
    EXPECT_NE(text->GetComponent<engine::Text>()->GetText().find("prefs-damaged-"), std::string::npos)
        << text->GetComponent<engine::Text>()->GetText();
    // With the notice on screen there is nothing left to take, so it cannot be announced a second
    // time.
    EXPECT_FALSE(engine::PlayerPrefs::TakeRecoveryNotice().has_value());
    game.RunSeconds(11.0);
    EXPECT_FALSE(notice->IsShowing());
    EXPECT_FALSE(text->ActiveInHierarchy());

    game::SaveLoadSystem::AddGems(2);
    game.Shutdown();
    // Closing and opening the same directory makes the next read come from the file rather than
    // from values still in memory.
    engine::PlayerPrefs::Close();
    ASSERT_TRUE(engine::PlayerPrefs::Open(dir.String()));
    EXPECT_NE(engine::PlayerPrefs::GetString(game::PlayerProgressLoader::PlayerProgressLoaderKey).find("GemsCountKey"),
              std::string::npos);
    // Still one file: the reopened store was accepted and not moved aside in its turn.
    EXPECT_EQ(dir.FilesStartingWith("prefs-damaged-").size(), 1u);
}

struct Leaving {
    const char* Name;
    std::function<void()> Leave;
};

void PrintTo(const Leaving& leaving, std::ostream* out) {
    *out << leaving.Name;
}

class LeavingTheGameTest : public ::testing::TestWithParam<Leaving> {};

TEST_P(LeavingTheGameTest, PersistsVolumeAndNicknameThatWaitForAnIntegerWrite) {
    GameHarness game;
    ASSERT_TRUE(game.Boot());
    ASSERT_TRUE(game.RunUntilPlaying());
    // 0.25 is exact in binary, so it can be searched for as text without rounding digits.
    game::SaveLoadSystem::SaveSettingValue(game::SettingType::Music, 0.25f);
    game::SaveLoadSystem::SavePlayerNickname("Kit");
    const std::string key = game::PlayerProgressLoader::PlayerProgressLoaderKey;
    // If the nickname were stored already, the checks after leaving would prove nothing.
    ASSERT_EQ(game.PrefsString(key).find("Kit"), std::string::npos) << "strings wait for an integer write";

    // No frame runs between leaving and reading the row, so the save must finish inside this call.
    GetParam().Leave();

    const std::string stored = game.PrefsString(key);
    EXPECT_NE(stored.find("\"Kit\""), std::string::npos) << stored;
    EXPECT_NE(stored.find("0.25"), std::string::npos) << stored;
}

// The lambdas are only stored here and run inside the test body, since no engine is up when the
// tests are registered.
INSTANTIATE_TEST_SUITE_P(
    Ways, LeavingTheGameTest,
    ::testing::Values(Leaving{"LosingFocus", [] { engine::Application::SetFocused(false); }},
                      Leaving{"GoingToTheBackground", [] { engine::Application::SetPaused(true); }},
                      Leaving{"Quitting", [] { engine::Application::Quit(); }}),
    [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
