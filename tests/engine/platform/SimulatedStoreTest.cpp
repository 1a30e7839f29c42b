// The simulated in-app store: its script (and the messages for bad ones), the order and timing of its
// reports, and the ledger that lets the next run list what this one completed.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/platform/InAppStore.h"
#include "engine/platform/SimulatedStore.h"

using engine::InAppStore;
using engine::SimulatedStore;

namespace {

// Gives a simulated store scripts and purchases, polls it with invented times and checks what
// comes back. The store answers through the static events of InAppStore, which the fixture turns
// into "ok", "cancel" and "held" strings in Reports. Time is an argument of Poll, so delays are
// tested without waiting. Scripts and ledgers are real files in a temporary directory that is
// removed after each test.
class SimulatedStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running side by side out of each other's files.
        // Clearing the directory first removes whatever an earlier process with the same id left
        // behind.
        _dir = std::filesystem::temp_directory_path() / ("peakrun-store-" + std::to_string(::getpid()));
        std::filesystem::remove_all(_dir);
        std::filesystem::create_directories(_dir);
        // The tokens are stored in the order succeeded, failed, listed, and TearDown removes them
        // by index, so both places must change together.
        _tokens.push_back(InAppStore::PurchaseSucceeded.Add([this](std::string id) { Reports.push_back("ok " + id); }));
        _tokens.push_back(InAppStore::PurchaseFailed.Add([this](std::string id) { Reports.push_back("cancel " + id); }));
        _tokens.push_back(InAppStore::PurchaseListed.Add([this](std::string id) { Reports.push_back("held " + id); }));
    }
    void TearDown() override {
        // The handlers hold this fixture's pointer and the events outlive it, so they must be
        // removed before the fixture goes.
        InAppStore::PurchaseSucceeded.Remove(_tokens[0]);
        InAppStore::PurchaseFailed.Remove(_tokens[1]);
        InAppStore::PurchaseListed.Remove(_tokens[2]);
        std::filesystem::remove_all(_dir);
    }
    std::string File(const std::string& name, const std::string& text) {
        const std::string path = (_dir / name).string();
        // The stream is a temporary, so the file is written out and closed at the end of this
        // statement and can be read as soon as the path is returned.
        std::ofstream(path) << text;
        return path;
    }
    // Gives a path without creating the file, which suits a ledger that must not exist yet.
    std::string Path(const std::string& name) const { return (_dir / name).string(); }

    std::vector<std::string> Reports;
    engine::LogCapture Log{false};

private:
    std::filesystem::path _dir;
    std::vector<engine::EventToken> _tokens;
};

TEST_F(SimulatedStoreTest, BadScriptsAreRefusedWithAMessageNamingTheFileAndTheFault) {
    // Each row pairs a script with a part of the expected message. The number 1e400 is too large
    // for a double and is refused while parsing, so it gets the JSON message and not the one about
    // the range.
    const std::pair<const char*, const char*> cases[] = {
        {"not json", "is not valid JSON"},
        {"[1, 2]", "must hold a JSON object"},
        {R"({"listed": "gems_50"})", "\"listed\" must be a list of product ids"},
        {R"({"listed": ["gems_50", 3]})", "holds an entry that is not a product id"},
        {R"({"listed": [""]})", "holds an entry that is not a product id"},
        {R"({"outcomes": ["ok", "maybe"]})", "an outcome is \"maybe\""},
        {R"({"delaySeconds": -1})", "\"delaySeconds\" must be a number from 0 to 3600"},
        {R"({"delaySeconds": 1e400})", "is not valid JSON"},
    };
    for (const auto& [text, message] : cases) {
        SimulatedStore::Script script;
        // A fresh string for each row, so a message left from the row before cannot satisfy the
        // checks.
        std::string error;
        const std::string file = File("script.json", text);
        EXPECT_FALSE(SimulatedStore::ReadScript(file, script, error)) << text;
        EXPECT_NE(error.find(message), std::string::npos) << text << ": " << error;
        EXPECT_NE(error.find(file), std::string::npos) << error;
    }
    std::string error;
    EXPECT_EQ(InAppStore::Create("paid", "", "", error), nullptr);
    EXPECT_NE(error.find("unknown store \"paid\""), std::string::npos);
}

TEST_F(SimulatedStoreTest, ReportsComeAfterTheDelayOneAFrameInOrderWithScriptedOutcomes) {
    SimulatedStore::Script script;
    std::string error;
    ASSERT_TRUE(SimulatedStore::ReadScript(
        File("script.json", R"({"listed": ["a"], "outcomes": ["cancel", "ok"], "delaySeconds": 0.5})"), script,
        error)) << error;
    SimulatedStore store(script, "");
    store.Purchase("b");
    store.Purchase("c");
    store.Purchase("d");  // past the scripted outcomes: completes
    // The list is asked for before any purchase is reported, yet it must include their results,
    // since requests are answered in order.
    store.RequestPurchases();

    // The delay runs from this first poll: 10.0 + 0.5 = 10.5, so nothing is due at 10.4.
    store.Poll(10.0);
    store.Poll(10.4);
    EXPECT_TRUE(Reports.empty());
    // Each purchase takes one poll and the whole list takes one more, four in all. The loop gives
    // at least five, which leaves room for rounding in t.
    for (double t = 10.5; t < 11.0; t += 0.1) {
        store.Poll(t);
    }
    // The cancelled b is not held, while the started purchases below include it. The scripted a is
    // listed before the purchases completed in this run.
    EXPECT_EQ(Reports, (std::vector<std::string>{"cancel b", "ok c", "ok d", "held a", "held c", "held d"}));
    EXPECT_EQ(store.StartedPurchases(), (std::vector<std::string>{"b", "c", "d"}));
}

TEST_F(SimulatedStoreTest, TheLedgerCarriesCompletedPurchasesToTheNextRunAndADamagedOneIsLeftAlone) {
    const std::string ledger = Path("ledger.json");
    {
        SimulatedStore::Script script;
        script.Listed = {"from-script"};
        script.DelaySeconds = 0.0;
        SimulatedStore store(script, ledger);
        store.Purchase("gems_50");
        store.Purchase("gems_50");
        // With no delay a report is due at once, but one poll delivers one purchase, so two are
        // needed.
        store.Poll(0.0);
        store.Poll(0.0);
    }
    {
        SimulatedStore::Script script;
        script.Listed = {"ignored: the ledger exists"};
        script.DelaySeconds = 0.0;
        // The first store is gone by now, so what this one knows about the purchases comes from
        // the file. The script's list went into the ledger on the first run and is not read again.
        SimulatedStore store(script, ledger);
        store.RequestPurchases();
        store.Poll(0.0);
    }
    // Two purchases of the same product are counted and not merged, so gems_50 is listed twice.
    EXPECT_EQ(Reports, (std::vector<std::string>{"ok gems_50", "ok gems_50", "held from-script", "held gems_50",
                                                 "held gems_50"}));

    Reports.clear();
    // This is valid JSON with text where a count belongs, so the fault is found in the content and
    // not by the parser.
    const std::string damaged = File("damaged.json", R"({"held": {"gems_50": "two"}})");
    SimulatedStore::Script script;
    script.DelaySeconds = 0.0;
    SimulatedStore store(script, damaged);
    EXPECT_TRUE(Log.ContainsError("the count of \"gems_50\" is not a number of purchases"));
    store.Purchase("gems_50");
    store.Poll(0.0);
    EXPECT_EQ(Reports, (std::vector<std::string>{"ok gems_50"}));
    std::ifstream in(damaged);
    // The completed purchase is reported but not written: the file must keep exactly the same
    // text, so the damaged record is not overwritten.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), R"({"held": {"gems_50": "two"}})");
}

}  // namespace
