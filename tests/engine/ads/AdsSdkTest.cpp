/*
 * Drives the advert SDK through simulated loads and shows and compares the reports it raises, by
 * name and order, with an expected list. The fixture configures and starts a backend, frames are
 * stepped to let load and show times pass, and a log subscribed to the SDK's events collects what
 * happens. The SDK is reached through static calls, so its state is shared and has to be set up
 * afresh for each script. A last test covers the text form of those scripts, line by line, without
 * starting the engine.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ads/AdsSdk.h"
#include "engine/core/Time.h"
#include "support/EngineFixture.h"

namespace {

using engine::AdKind;
using engine::AdsSdk;
using engine::AdsScriptEntry;
using Outcome = engine::AdsScriptEntry::Outcome;

// Every report the SDK raises, by name, in order.
class ReportLog {
public:
    // Subscribes to the events with handlers that hold this, so the log must stay at one address
    // for as long as it is subscribed.
    ReportLog() {
        Watch(AdsSdk::InterstitialFailedToLoad(), "interstitial failed to load");
        Watch(AdsSdk::InterstitialFailedToShow(), "interstitial failed to show");
        Watch(AdsSdk::InterstitialClosed(), "interstitial closed");
        Watch(AdsSdk::InterstitialExpired(), "interstitial expired");
        Watch(AdsSdk::RewardedFailedToLoad(), "rewarded failed to load");
        Watch(AdsSdk::RewardedFailedToShow(), "rewarded failed to show");
        Watch(AdsSdk::RewardedClosed(), "rewarded closed");
        Watch(AdsSdk::RewardedFinished(), "rewarded finished");
        // Kept apart from the other tokens because this event carries a list of errors. Their
        // count goes into the name, so a start without errors reads "initialized 0".
        _init = AdsSdk::InitializationFinished().Add(
            [this](const std::vector<std::string>& errors) { Names.push_back("initialized " + std::to_string(errors.size())); });
    }
    // The events belong to the SDK and can outlive this log; a handler left behind would write
    // into a destroyed object.
    ~ReportLog() {
        for (auto& [event, token] : _tokens) {
            event->Remove(token);
        }
        AdsSdk::InitializationFinished().Remove(_init);
    }
    std::vector<std::string> Names;

private:
    // Stores the event's address beside the token, since a token can only be removed from the
    // event that gave it. The name is captured by value because the parameter is gone when the
    // handler runs.
    void Watch(engine::Event<>& event, std::string name) {
        _tokens.emplace_back(&event, event.Add([this, name] { Names.push_back(name); }));
    }
    std::vector<std::pair<engine::Event<>*, engine::EventToken>> _tokens;
    engine::EventToken _init = 0;
};

class AdsSdkTest : public peakrun::testing::EngineFixture {
protected:
    // Brings the SDK up in order: options, install, initialize, one frame, then a load of both
    // kinds. A load takes 1 second and an advert 3, and the tests pick their waits around these
    // two figures.
    void Start(engine::AdsBackend backend, std::vector<AdsScriptEntry> script = {}) {
        AdsSdk::Options options;
        options.Backend = backend;
        options.LoadSeconds = 1.0f;
        options.ShowSeconds = 3.0f;
        options.Script = std::move(script);
        AdsSdk::Configure(options);
        AdsSdk::Install();
        AdsSdk::Initialize("0123456789abcdef0123456789abcdef0123456789abcdef", {AdKind::Interstitial, AdKind::RewardedVideo});
        Step(1);
        AdsSdk::Load(AdKind::Interstitial);
        AdsSdk::Load(AdKind::RewardedVideo);
    }
    // Turns seconds into whole frames at 60 a second; the added half rounds to nearest instead of
    // cutting off. For example, 1.1 gives 66 frames and 2.9 gives 174.
    void Seconds(float seconds) { Step(static_cast<int>(seconds * 60.0f + 0.5f)); }

    // Built with the fixture object, so it lives through a whole test, including the repeated
    // SetUp and TearDown in the scripted test.
    ReportLog Reports;
};

// Even 30 seconds, far beyond the load time, leave nothing loaded, and the two show calls raise no
// failure report either: the start stays the only entry.
TEST_F(AdsSdkTest, NoneBackendInitialisesButNeverLoadsOrAnswers) {
    Start(engine::AdsBackend::None);
    Seconds(30.0f);
    AdsSdk::ShowRewarded();
    AdsSdk::ShowInterstitial();
    Seconds(10.0f);
    EXPECT_FALSE(AdsSdk::IsLoaded(AdKind::Interstitial));
    EXPECT_FALSE(AdsSdk::IsLoaded(AdKind::RewardedVideo));
    EXPECT_EQ(AdsSdk::Showing(), nullptr);
    EXPECT_EQ(Reports.Names, std::vector<std::string>{"initialized 0"});
}

TEST_F(AdsSdkTest, RewardedWatchedToItsEndReportsFinishedThenClosedInRealTime) {
    Start(engine::AdsBackend::Simulated);
    EXPECT_FALSE(AdsSdk::IsLoaded(AdKind::RewardedVideo));
    // 66 frames, just over the 1 second load.
    Seconds(1.1f);
    ASSERT_TRUE(AdsSdk::IsLoaded(AdKind::RewardedVideo));
    engine::Time::SetTimeScale(0.0f);  // the game is paused behind the advert; the advert runs on
    AdsSdk::ShowRewarded();
    ASSERT_NE(AdsSdk::Showing(), nullptr);
    EXPECT_EQ(AdsSdk::Showing()->Kind, AdKind::RewardedVideo);
    // Showing uses up the loaded advert at once, so a second show would have nothing to present
    // until the next load is done.
    EXPECT_FALSE(AdsSdk::IsLoaded(AdKind::RewardedVideo));
    // 2.9 of the 3 seconds: the log still holds only the start. The next 0.2 seconds cross the
    // end, and finished must come before closed.
    Seconds(2.9f);
    EXPECT_EQ(Reports.Names.size(), 1u);
    Seconds(0.2f);
    EXPECT_EQ(AdsSdk::Showing(), nullptr);
    EXPECT_EQ(Reports.Names, (std::vector<std::string>{"initialized 0", "rewarded finished", "rewarded closed"}));
    Seconds(1.1f);
    EXPECT_TRUE(AdsSdk::IsLoaded(AdKind::RewardedVideo)) << "the next advert loads on its own";
}

// Closing by hand must not count as watching to the end, so "rewarded finished" is absent. The
// interstitial loaded during the same 1.1 seconds and can follow without another wait.
TEST_F(AdsSdkTest, CloseButtonEndsTheAdvertWithOnlyItsClosedReport) {
    Start(engine::AdsBackend::Simulated);
    Seconds(1.1f);
    AdsSdk::ShowRewarded();
    Seconds(1.0f);
    AdsSdk::CloseShowing();
    Step(1);
    AdsSdk::ShowInterstitial();
    AdsSdk::CloseShowing();
    Step(1);
    EXPECT_EQ(Reports.Names,
              (std::vector<std::string>{"initialized 0", "rewarded closed", "interstitial closed"}));
}

TEST_F(AdsSdkTest, ScriptedOutcomesDriveEveryReport) {
    struct Case {
        const char* Name;
        std::vector<AdsScriptEntry> Script;
        bool ShowRewarded;
        std::vector<std::string> Expected;
    };
    // An entry without a kind can apply to either; one with a kind waits for that kind. Each
    // script holds a single entry, and once it is spent adverts behave normally, which is why the
    // failed or expired loads are followed by a good one.
    const std::vector<Case> cases = {
        {"interstitial fails to load, then loads on the retry",
         {{Outcome::FailLoad, AdKind::Interstitial}}, false,
         {"initialized 0", "interstitial failed to load", "interstitial closed"}},
        {"interstitial expires, then loads again", {{Outcome::Expire}}, false,
         {"initialized 0", "interstitial expired", "interstitial closed"}},
        {"rewarded fails to show", {{Outcome::FailShow, AdKind::RewardedVideo}}, true,
         {"initialized 0", "rewarded failed to show"}},
        {"rewarded closed early by the script", {{Outcome::Close, AdKind::RewardedVideo, 0.5f}}, true,
         {"initialized 0", "rewarded closed"}},
        {"a rewarded-only entry leaves the interstitial alone", {{Outcome::FailShow, AdKind::RewardedVideo}}, false,
         {"initialized 0", "interstitial closed"}},
        {"a failed rewarded load", {{Outcome::FailLoad, AdKind::RewardedVideo}}, true,
         {"initialized 0", "rewarded failed to load", "rewarded finished", "rewarded closed"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Restarts the engine by hand, because all cases share one test and the SDK would
        // otherwise carry its state into the next script. The log survives the restart, so its
        // names are cleared separately.
        TearDown();
        SetUp();
        Reports.Names.clear();
        Start(engine::AdsBackend::Simulated, c.Script);
        // Long enough for a failed load and its retry (twice the load time).
        Seconds(3.5f);
        if (c.ShowRewarded) {
            AdsSdk::ShowRewarded();
        } else {
            AdsSdk::ShowInterstitial();
        }
        // Longer than the 3 seconds an advert runs, so one that was not cut short also reaches its
        // closed report.
        Seconds(3.5f);
        EXPECT_EQ(Reports.Names, c.Expected);
    }
}

// Two different reasons to fail. The first show comes before the load is done; the rewarded one is
// loaded by then, but the interstitial is still on display and stays there.
TEST_F(AdsSdkTest, ShowingWithoutALoadedAdvertOrOverAnotherFails) {
    Start(engine::AdsBackend::Simulated);
    AdsSdk::ShowInterstitial();  // nothing loaded yet
    Seconds(1.1f);
    AdsSdk::ShowInterstitial();
    AdsSdk::ShowRewarded();  // one advert at a time
    Step(1);
    EXPECT_EQ(Reports.Names, (std::vector<std::string>{"initialized 0", "interstitial failed to show",
                                                       "rewarded failed to show"}));
    ASSERT_NE(AdsSdk::Showing(), nullptr);
    EXPECT_EQ(AdsSdk::Showing()->Kind, AdKind::Interstitial);
}

// Good lines must give exactly one entry and no error, bad ones no entry and exactly one error.
// "close 1e40" is a valid number but too large for a float, whose limit is about 3.4e38.
TEST(AdsScriptTest, ReadsEachLineOrLogsItOnceAndSkipsIt) {
    struct Case {
        const char* Line;
        std::optional<AdsScriptEntry> Entry;
    };
    const std::vector<Case> cases = {
        {"finish", AdsScriptEntry{Outcome::Finish}},
        {"  rewarded   close 2.5 ", AdsScriptEntry{Outcome::Close, AdKind::RewardedVideo, 2.5f}},
        {"interstitial fail-show", AdsScriptEntry{Outcome::FailShow, AdKind::Interstitial}},
        {"fail-load", AdsScriptEntry{Outcome::FailLoad}},
        {"interstitial expire", AdsScriptEntry{Outcome::Expire, AdKind::Interstitial}},
        {"close", AdsScriptEntry{Outcome::Close}},
        {"rewarded expire", std::nullopt},
        {"explode", std::nullopt},
        {"rewarded", std::nullopt},
        {"close -1", std::nullopt},
        {"close soon", std::nullopt},
        {"close 1e40", std::nullopt},
        {"close nan", std::nullopt},
        {"finish now", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Line);
        engine::LogCapture log;
        // The comment and the blank line put the tested line third, which the "test.ads:3:" check
        // relies on: skipped lines still count.
        const std::string text = std::string("# a comment\n\n") + c.Line + "\n";
        const std::vector<AdsScriptEntry> entries = engine::ParseAdsScript(text, "test.ads");
        if (c.Entry) {
            ASSERT_EQ(entries.size(), 1u);
            EXPECT_EQ(entries[0], *c.Entry);
            EXPECT_EQ(log.ErrorCount(), 0u);
        } else {
            EXPECT_TRUE(entries.empty());
            EXPECT_EQ(log.ErrorCount(), 1u);
            EXPECT_TRUE(log.ContainsError("test.ads:3:"));
        }
    }
}

}  // namespace
