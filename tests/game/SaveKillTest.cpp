// The built game, killed with SIGKILL at random moments while it saves: through the save points of a
// level, and in the middle of `prefs import`. Afterwards the store always opens cleanly and holds a
// whole state, the old one or the new one, never a mix.

#include <gtest/gtest.h>
#include <signal.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "Data/DataExtensions.h"
#include "Logic/SaveLoadSystem.h"
#include "PersistenceTempDir.h"
#include "Web/PlayerData.h"
#include "Web/PlayerProgressLoader.h"
#include "Web/PrefsTransfer.h"
#include "engine/core/Debug.h"
#include "engine/prefs/PlayerPrefs.h"

extern char** environ;

namespace {

using engine::PlayerPrefs;
using Clock = std::chrono::steady_clock;

struct RunResult {
    bool Killed = false;  // the kill landed while the game was still running
    double Seconds = 0;
};

// Runs the game with `args`; kills it after `killAfter` seconds unless it ended first (a negative
// delay lets it finish).
RunResult RunGame(const std::vector<std::string>& args, double killAfter) {
    std::vector<std::string> all{PEAKRUN_GAME_BINARY};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& arg : all) {
        argv.push_back(arg.data());
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&files, 2, "/dev/null", O_WRONLY, 0);
    pid_t child = -1;
    const auto started = Clock::now();
    const int spawned = posix_spawn(&child, argv[0], &files, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    RunResult result;
    if (spawned != 0) {
        ADD_FAILURE() << "cannot start " << argv[0];
        return result;
    }
    int status = 0;
    if (killAfter >= 0) {
        const auto deadline = started + std::chrono::duration<double>(killAfter);
        while (Clock::now() < deadline && waitpid(child, &status, WNOHANG) == 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        if (waitpid(child, &status, WNOHANG) == 0) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            result.Killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
        }
    } else {
        waitpid(child, &status, 0);
    }
    result.Seconds = std::chrono::duration<double>(Clock::now() - started).count();
    return result;
}

// Opens the store as the game would and checks that it is whole; returns every key and value.
std::vector<std::pair<std::string, engine::PrefValue>> OpenAndRead(const std::string& dataDir) {
    engine::LogCapture log;
    std::vector<std::pair<std::string, engine::PrefValue>> values;
    EXPECT_TRUE(PlayerPrefs::Open(dataDir));
    EXPECT_FALSE(PlayerPrefs::IsInMemory());
    EXPECT_EQ(log.ErrorCount(), 0u) << (log.Lines().empty() ? "" : log.Lines().front().Text);
    EXPECT_FALSE(PlayerPrefs::TakeRecoveryNotice().has_value()) << "the store was found damaged";
    for (const std::string& key : PlayerPrefs::Keys()) {
        std::optional<engine::PrefValue> value = PlayerPrefs::TryGet(key);
        EXPECT_TRUE(value.has_value()) << key;
        if (value) {
            values.emplace_back(key, std::move(*value));
        }
    }
    PlayerPrefs::Close();
    return values;
}

std::string FixturePath(const char* name) {
    return std::string(PEAKRUN_SOURCE_DIR) + "/tests/game/fixtures/" + name;
}

TEST(SaveKill, KilledThroughTheSavePointsOfALevelTheStoreStaysWholeAndReadable) {
    peakrun::testing::PersistenceTempDir dir;
    const std::vector<std::string> args{"--headless", "--data-dir", dir.String(), "--level", "1",
                                        "--input", FixturePath("level1.input")};
    // One whole run first: how long the level takes here, and the save it leaves.
    const RunResult whole = RunGame(args, -1);
    ASSERT_FALSE(OpenAndRead(dir.String()).empty());

    std::mt19937 random(20261230);
    std::uniform_real_distribution<double> moment(0.0, whole.Seconds);
    int killedWhileRunning = 0;
    for (int kill = 0; kill < 16; ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill));
        killedWhileRunning += RunGame(args, moment(random)).Killed ? 1 : 0;
        const auto values = OpenAndRead(dir.String());
        bool sawStore = false;
        for (const auto& [key, value] : values) {
            if (key != game::PlayerProgressLoader::PlayerProgressLoaderKey) {
                continue;
            }
            sawStore = true;
            ASSERT_EQ(value.Type, engine::PrefValue::Kind::String);
            std::string reason;
            const auto store = game::DataExtensions::ToDeserialized<game::PlayerData>(value.String, &reason);
            ASSERT_NE(store, nullptr) << reason;
            const std::string* progress = store->StringDictionary.Find("Progress");
            ASSERT_NE(progress, nullptr);
            EXPECT_NE(game::DataExtensions::ToDeserialized<game::PlayerProgress>(*progress, &reason), nullptr)
                << reason;
        }
        EXPECT_TRUE(sawStore) << "the save from before the kill is still there";
    }
    EXPECT_GT(killedWhileRunning, 0) << "every run ended before its kill";
}

// A store of many keys, so that an import takes long enough for kills to land inside it.
void FillStore(int variant) {
    PlayerPrefs::DeleteAll();
    std::vector<std::pair<std::string, engine::PrefValue>> values;
    for (int n = 0; n < 3000; ++n) {
        engine::PrefValue value;
        value.Type = engine::PrefValue::Kind::Int;
        value.Int = n * 3 + variant;
        values.emplace_back("key" + std::to_string(n), value);
    }
    engine::PrefValue marker;
    marker.Type = engine::PrefValue::Kind::String;
    marker.String = "variant " + std::to_string(variant);
    values.emplace_back("variant", marker);
    ASSERT_TRUE(PlayerPrefs::ReplaceAll(values));
}

TEST(SaveKill, KilledDuringPrefsImportTheStoreHoldsTheOldSaveOrTheNewOneNeverAMix) {
    peakrun::testing::PersistenceTempDir dir;
    peakrun::testing::PersistenceTempDir files;
    std::vector<std::vector<std::pair<std::string, engine::PrefValue>>> states;
    std::vector<std::string> exported;
    {
        engine::LogCapture quiet;
        ASSERT_TRUE(PlayerPrefs::Open(dir.String()));
        for (int variant : {0, 1}) {
            FillStore(variant);
            std::string error;
            exported.push_back((files.Path() / ("save" + std::to_string(variant) + ".json")).string());
            ASSERT_TRUE(game::ExportPrefs(exported.back(), error)) << error;
        }
        FillStore(0);
        PlayerPrefs::Close();
    }
    for (int variant : {0, 1}) {
        engine::LogCapture quiet;
        PlayerPrefs::OpenInMemory();
        std::string error;
        ASSERT_TRUE(game::ImportPrefs(exported[static_cast<std::size_t>(variant)], error)) << error;
        states.push_back({});
        for (const std::string& key : PlayerPrefs::Keys()) {
            states.back().emplace_back(key, *PlayerPrefs::TryGet(key));
        }
        PlayerPrefs::Close();
    }

    const auto importArgs = [&](int variant) {
        return std::vector<std::string>{"--data-dir", dir.String(), "prefs", "import",
                                        exported[static_cast<std::size_t>(variant)]};
    };
    const RunResult whole = RunGame(importArgs(1), -1);
    ASSERT_EQ(OpenAndRead(dir.String()), states[1]);

    std::mt19937 random(777);
    std::uniform_real_distribution<double> moment(0.0, whole.Seconds);
    int current = 1;
    int killedWhileRunning = 0;
    for (int kill = 0; kill < 24; ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill));
        const int next = 1 - current;
        killedWhileRunning += RunGame(importArgs(next), moment(random)).Killed ? 1 : 0;
        const auto values = OpenAndRead(dir.String());
        if (values == states[static_cast<std::size_t>(next)]) {
            current = next;
        } else {
            ASSERT_EQ(values, states[static_cast<std::size_t>(current)]) << "neither the old save nor the new one";
        }
    }
    EXPECT_GT(killedWhileRunning, 0) << "every import ended before its kill";
}

}  // namespace
