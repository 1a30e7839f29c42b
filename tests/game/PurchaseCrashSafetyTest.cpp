// A purchase is granted exactly once however the game's process ends: child processes play the real
// game on one data folder with the simulated store, buy gems frame after frame and are killed with
// SIGKILL at random moments. Every restart must hold exactly the gems and granted counts of the
// purchases the store completed (its ledger): none granted twice, none lost.

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "Logic/SaveLoadSystem.h"
#include "PersistenceTempDir.h"
#include "Web/InAppYandex.h"
#include "engine/platform/InAppStore.h"
#include "engine/platform/SimulatedStore.h"
#include "game/support/GameHarness.h"

using peakrun::testing::GameHarness;
using peakrun::testing::GameHarnessOptions;

namespace {

const std::map<std::string, int> kGemsPerProduct = {{"gems_50", 50}, {"gems_150", 150}, {"gems_400", 400}};
constexpr int kBursts = 20;
constexpr int kPurchasesPerBurst = 10;

struct Holdings {
    int Gems = 0;
    std::map<std::string, int> Granted;
};

Holdings ExpectedFromLedger(const std::string& ledger) {
    std::vector<std::string> held;
    bool found = false;
    std::string error;
    EXPECT_TRUE(engine::SimulatedStore::ReadLedger(ledger, held, found, error)) << error;
    Holdings expected;
    for (const std::string& id : held) {
        expected.Gems += kGemsPerProduct.at(id);
        ++expected.Granted[id];
    }
    return expected;
}

// The child: boots the game on `dataDir`, lets the store's listing settle, writes what the save holds
// to check.json, says so on `ready`, then buys in bursts, each one when `go` says so, reporting each
// burst on `ready`. Within a burst
// the store is polled right after each purchase, as the engine does at the next frame, so that nearly
// all of the child's time is spent between a reported purchase and its grant.
[[noreturn]] void RunChild(const std::string& dataDir, const std::string& ledger, unsigned seed, int readyFd,
                           int goFd) {
    GameHarnessOptions options;
    options.DataDir = dataDir;
    GameHarness game(options);
    if (!game.Boot()) {
        _exit(3);
    }
    engine::SimulatedStore::Script script;
    script.DelaySeconds = 0.0;
    engine::InAppStore::Use(std::make_unique<engine::SimulatedStore>(script, ledger));
    if (!game.RunUntilPlaying()) {
        _exit(4);
    }
    game.RunFrames(10);  // the listing five frames after the shop's start, with room to spare

    nlohmann::json check;
    check["gems"] = game::SaveLoadSystem::GemsCount();
    for (const auto& [id, gems] : kGemsPerProduct) {
        check["granted"][id] = game::SaveLoadSystem::GetPurchaseCount(id);
    }
    std::ofstream(dataDir + "/check.json") << check.dump();

    std::mt19937 random(seed);
    std::vector<std::string> products;
    for (const auto& [id, gems] : kGemsPerProduct) {
        products.push_back(id);
    }
    const char tick = 'p';
    (void)!write(readyFd, &tick, 1);
    engine::InAppStore& store = engine::InAppStore::Current();
    char go = 0;
    for (int burst = 0; burst < kBursts && read(goFd, &go, 1) == 1; ++burst) {
        for (int i = 0; i < kPurchasesPerBurst; ++i) {
            game::InAppYandex::Instance()->Buy(products[random() % products.size()]);
            store.Poll(0.0);
        }
        game.RunFrames(1);
        (void)!write(readyFd, &tick, 1);
    }
    game.RunFrames(2);
    _exit(0);
}

TEST(PurchaseCrashSafety, KilledAtRandomMomentsTheGameNeverGrantsAPurchaseTwiceNorLosesOne) {
    // A "go" written after a child has finished must not end this process.
    ::signal(SIGPIPE, SIG_IGN);
    peakrun::testing::PersistenceTempDir dir;
    // The store's ledger is the store's business, not the game's: kept on a memory file system where
    // there is one, so that the child spends its time in the game's grants rather than in the
    // ledger's file replacements.
    const std::string ledger = std::filesystem::is_directory("/dev/shm")
                                   ? "/dev/shm/peakrun-ledger-" + std::to_string(::getpid()) + ".json"
                                   : dir.String() + "/ledger.json";
    std::filesystem::remove(ledger);
    std::mt19937 random(20261230);
    Holdings expected;  // nothing bought yet
    int killedMidPlay = 0;

    constexpr int kRuns = 40;
    for (int run = 0; run < kRuns; ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        int fds[2];
        int goFds[2];
        ASSERT_EQ(pipe(fds), 0);
        ASSERT_EQ(pipe(goFds), 0);
        std::remove((dir.String() + "/check.json").c_str());
        const unsigned childSeed = random();
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            close(goFds[1]);
            RunChild(dir.String(), ledger, childSeed, fds[1], goFds[0]);
        }
        close(fds[1]);
        close(goFds[0]);

        // The last run is left to finish; the others die after a random number of bursts, at a random
        // moment of the next one.
        const bool kill = run + 1 < kRuns;
        const int ticksBeforeKill = 1 + static_cast<int>(random() % kBursts);
        int ticks = 0;
        char tick = 0;
        while (read(fds[0], &tick, 1) == 1) {
            if (++ticks == 1) {
                std::ifstream in(dir.String() + "/check.json");
                const nlohmann::json check = nlohmann::json::parse(in, nullptr, false);
                ASSERT_FALSE(check.is_discarded());
                EXPECT_EQ(check["gems"].get<int>(), expected.Gems);
                for (const auto& [id, gems] : kGemsPerProduct) {
                    EXPECT_EQ(check["granted"][id].get<int>(), expected.Granted[id]) << id;
                }
            }
            const char go = 'g';
            (void)!write(goFds[1], &go, 1);
            if (kill && ticks == ticksBeforeKill) {
                std::this_thread::sleep_for(std::chrono::microseconds(random() % 5000));
                ::kill(child, SIGKILL);
                ++killedMidPlay;
                break;
            }
        }
        close(fds[0]);
        close(goFds[1]);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        if (!kill) {
            ASSERT_TRUE(WIFEXITED(status)) << status;
            EXPECT_EQ(WEXITSTATUS(status), 0);
        }
        expected = ExpectedFromLedger(ledger);
    }
    EXPECT_EQ(killedMidPlay, kRuns - 1);
    EXPECT_GT(expected.Gems, 0);

    // A last look at the save the finished run left, once its listing made up for nothing.
    GameHarnessOptions options;
    options.DataDir = dir.String();
    GameHarness game(options);
    ASSERT_TRUE(game.Boot());
    engine::InAppStore::Use(std::make_unique<engine::SimulatedStore>(engine::SimulatedStore::Script{{}, {}, 0.0}, ledger));
    ASSERT_TRUE(game.RunUntilPlaying());
    game.RunFrames(10);
    EXPECT_EQ(game::SaveLoadSystem::GemsCount(), expected.Gems);
    for (const auto& [id, gems] : kGemsPerProduct) {
        EXPECT_EQ(game::SaveLoadSystem::GetPurchaseCount(id), expected.Granted[id]) << id;
    }
    std::filesystem::remove(ledger);
}

}  // namespace
