// The advertising facade in the running game: interstitial pacing on game time, the first-interstitial
// routine, rewarded adverts and their one reward, and the pause around every advert on every path the
// simulated network can take.

#include <gtest/gtest.h>

#include <memory>
#include <random>

#include <nlohmann/json.hpp>

#include "Ads/AdsManager.h"
#include "Infrastructure/GameLaunch.h"
#include "Infrastructure/States/GameStateMachine.h"
#include "Infrastructure/States/LoadLevelState.h"
#include "Logic/LoadLevelData.h"
#include "Web/AdsPauser.h"
#include "engine/ads/AdsSdk.h"
#include "engine/anim/TimelinePlayer.h"
#include "engine/core/StateReport.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/support/GameHarness.h"

using engine::AdKind;
using engine::AdsScriptEntry;
using Outcome = engine::AdsScriptEntry::Outcome;
using peakrun::testing::GameHarness;
using peakrun::testing::GameHarnessOptions;

namespace {

// Boot starts a game on a simulated advert network and hooks three counters to the manager's start
// and end events and to the pauser's resume, so a test can compare how often an advert began,
// ended and gave the game back. The handlers capture the fixture, and Boot does not reset the
// counters, so a test that boots repeatedly zeroes them itself.
class AdsInGame : public ::testing::Test {
protected:
    // Script steers the outcomes of the simulated adverts; with an empty one they run their
    // course. The function returns void because the ASSERT_ macros leave it by a plain return.
    void Boot(std::vector<AdsScriptEntry> script = {}, float frameTime = 1.0f / 30.0f) {
        GameHarnessOptions options;
        options.FrameTime = frameTime;
        options.Ads.Backend = engine::AdsBackend::Simulated;
        options.Ads.LoadSeconds = 0.5f;
        options.Ads.ShowSeconds = 2.0f;
        options.Ads.Script = std::move(script);
        _game = std::make_unique<GameHarness>(options);
        ASSERT_TRUE(_game->Boot());
        ASSERT_TRUE(_game->RunUntilPlaying());
        ASSERT_NE(Ads(), nullptr);
        ASSERT_NE(game::AdsPauser::Instance(), nullptr);
        _game->RunSeconds(1.0);  // the first adverts have loaded
        // Subscribed after the one-second run, so the counters hold nothing from start-up.
        Ads()->StartShowingAds().Add([this] { ++_starts; });
        Ads()->EndShowingAds().Add([this] { ++_ends; });
        game::AdsPauser::Instance()->ResumeGame().Add([this] { ++_resumes; });
    }
    static game::AdsManager* Ads() { return game::AdsManager::Instance(); }
    // Runs until no advert is on screen (at most `seconds` of real time).
    void RunUntilNoAdvert(double seconds = 10.0) {
        // The limit is passed in frames: 10 s at 0.25 s a frame is 40. Running out of frames is
        // not reported here; the checks after the call would find the pause still in force.
        _game->RunUntil([] { return engine::AdsSdk::Showing() == nullptr; },
                        static_cast<std::uint64_t>(seconds / _game->FrameTime()));
        _game->RunFrames(2);  // the end's report arrives at the start of the next frame
    }

    std::unique_ptr<GameHarness> _game;
    int _starts = 0;
    int _ends = 0;
    int _resumes = 0;
};

TEST_F(AdsInGame, FirstInterstitialWaitsForThreeMinutesOfGameTimeThenTheRoutineShowsIt) {
    Boot({}, 0.25f);
    // The gap counts game time only: ten seconds at time scale 0 add nothing.
    engine::Time::SetTimeScale(0.0f);
    // Forty frames pass with game time at rest. A gap measured on real time would open about ten
    // game seconds before 180.25, and the check of firstAllowed would fail.
    _game->RunSeconds(10.0);
    engine::Time::SetTimeScale(1.0f);
    float firstAllowed = -1.0f;
    float shownAt = -1.0f;
    _game->RunUntil(
        [&] {
            // Keeps the first frame on which the pacing agrees; the negative marker stops later
            // frames from overwriting it.
            if (firstAllowed < 0.0f && Ads()->CanShowInterstitial()) {
                firstAllowed = engine::Time::GetTime();
            }
            if (engine::AdsSdk::Showing() != nullptr) {
                shownAt = engine::Time::GetTime();
                return true;
            }
            return false;
        },
        static_cast<std::uint64_t>(200.0 / 0.25));
    // Frames of 0.25 s land exactly on 180: a gap of exactly 60 s is not enough, the next frame is.
    EXPECT_FLOAT_EQ(firstAllowed, 180.25f);
    // shownAt is still -1 if 800 frames pass with no advert, and the checks of the pause below
    // would then have nothing to look at.
    ASSERT_GE(shownAt, firstAllowed);
    // Half a second is two frames of 0.25 s for the routine to act once the gap has opened.
    EXPECT_LE(shownAt, firstAllowed + 0.5f);
    EXPECT_TRUE(_game->LogContains("Show interstitial "));
    EXPECT_TRUE(Ads()->FirstInterstitialShowed());
    // The run stopped on the frame in which the advert was seen, so this reads the pause while it
    // holds. RunUntilNoAdvert then lets it lift.
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    EXPECT_TRUE(game::AdsPauser::IsAudioPaused());
    RunUntilNoAdvert();
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_FALSE(game::AdsPauser::IsAudioPaused());
    EXPECT_EQ(_resumes, 1);
}

TEST_F(AdsInGame, ClosedCurtainOffersAnInterstitialBetweenScenesOnceThePacingAllows) {
    Boot({}, 0.25f);
    // 1000 frames of 0.25 s are 250 s, room enough for an advert due just after 180 s.
    _game->RunUntil([] { return engine::AdsSdk::Showing() != nullptr; }, 1000);  // the first one, at 180 s
    RunUntilNoAdvert();
    const int shown = _starts;
    // Too soon after the last one: a scene change shows nothing.
    _game->StateMachine()->Enter<game::LoadLevelState>(game::LoadLevelData{2});
    ASSERT_TRUE(_game->RunUntilPlaying());
    EXPECT_EQ(_starts, shown);
    _game->StateMachine()->Enter<game::LoadLevelState>(game::LoadLevelData{1});
    ASSERT_TRUE(_game->RunUntilPlaying());
    // A gap of exactly 60 s is refused, so 61 s of play is enough to open it.
    _game->RunSeconds(61.0);
    ASSERT_TRUE(Ads()->CanShowInterstitial());
    _game->StateMachine()->Enter<game::LoadLevelState>(game::LoadLevelData{2});
    _game->RunUntil([] { return engine::AdsSdk::Showing() != nullptr; }, 40);
    // Compared with the count from before the two quick loads: neither of them, nor the 61 s of
    // play, may have started an advert.
    EXPECT_EQ(_starts, shown + 1) << "shown behind the closed curtain";
    // Read while the advert is on screen: both scales at 1 mean the curtain still covers the
    // scene.
    EXPECT_EQ(_game->CurtainScalesY(), (std::vector<float>{1.0f, 1.0f}));
    RunUntilNoAdvert();
    ASSERT_TRUE(_game->RunUntilPlaying());
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
}

// Level 1 entered while the interstitial offered behind the curtain shows: its fly-over waits for the
// advert, plays at normal speed, and the level plays on at normal speed afterwards.
TEST_F(AdsInGame, AnInterstitialAtTheLoadOfLevelOneHoldsItsFlyOverAndTheLevelPlaysOnAfterwards) {
    Boot({}, 0.25f);
    _game->RunUntil([] { return engine::AdsSdk::Showing() != nullptr; }, 1000);  // the first one, at 180 s
    RunUntilNoAdvert();
    _game->RunSeconds(61.0);
    ASSERT_TRUE(Ads()->CanShowInterstitial());
    // The value 2 loads level 1, the scene with the fly-over, so it is not the level's own number.
    _game->StateMachine()->Enter<game::LoadLevelState>(game::LoadLevelData{2});
    ASSERT_TRUE(_game->RunUntil([] { return engine::AdsSdk::Showing() != nullptr; }, 40));
    engine::TimelinePlayer* intro = nullptr;
    bool playedBehindTheAdvert = false;
    ASSERT_TRUE(_game->RunUntil(
        [&] {
            // The fly-over can be found once its scene has loaded, so it is looked up frame by
            // frame until it appears and is then kept.
            if (engine::GameObject* object = _game->Find("IntroFlyOver"); object != nullptr && intro == nullptr) {
                intro = object->GetComponent<engine::TimelinePlayer>();
            }
            // Sticky: a single frame in which the fly-over plays under an advert fails the test,
            // even if it waits correctly afterwards.
            playedBehindTheAdvert |= intro != nullptr && intro->IsPlaying() && engine::AdsSdk::Showing() != nullptr;
            // Waiting for the finish also proves that a fly-over was found; otherwise the flag
            // below would stay false for a scene with none.
            return intro != nullptr && intro->IsFinished();
        },
        200));
    EXPECT_FALSE(playedBehindTheAdvert);
    ASSERT_TRUE(_game->RunUntilInControl());
    RunUntilNoAdvert();
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
}

// Steps past the first interstitial, then collects the notice's texts until the second one shows.
// Quarter-second frames read the same text several times in a row, so a text is recorded when it
// differs from the last one.
TEST(AdsCountdown, DuringPlayAnInterstitialIsAnnouncedFourThreeTwoOneAndNeverZero) {
    GameHarnessOptions options = peakrun::testing::LevelWithAds(1, engine::AdsBackend::Simulated);
    options.FrameTime = 0.25f;
    std::unique_ptr<GameHarness> game = GameHarness::StartPlaying(options);
    ASSERT_NE(game, nullptr);
    game->RunUntil([] { return engine::AdsSdk::Showing() != nullptr; }, 1000);  // the first one, unannounced
    game->RunUntil([] { return engine::AdsSdk::Showing() == nullptr; }, 100);
    engine::GameObject* notice = game->Find("AdsNotice");
    ASSERT_NE(notice, nullptr);
    EXPECT_FALSE(notice->ActiveSelf());
    std::vector<std::string> shown;
    float lastShownAt = 0.0f;
    game->RunUntil(
        [&] {
            if (notice->ActiveSelf()) {
                const std::string text = game->Find("AdsNoticeText")->GetComponent<engine::Text>()->GetText();
                if (shown.empty() || shown.back() != text) {
                    shown.push_back(text);
                    // Taken when the text changes, not while it stays up, so at the end it is the
                    // moment the 1 appeared.
                    lastShownAt = engine::Time::UnscaledTime();
                }
            }
            return engine::AdsSdk::Showing() != nullptr;
        },
        1000);
    ASSERT_EQ(shown.size(), 4u);
    for (std::size_t i = 0; i < shown.size(); ++i) {
        // Judges the last character, whatever words precede it: index 0 expects '4', index 3
        // expects '1'. With the size fixed at four, a closing 0 would fail as a fifth text.
        EXPECT_EQ(shown[i].back(), static_cast<char>('4' - i)) << shown[i];
    }
    // The tolerance of 0.3 s covers one frame of 0.25 s on either side.
    EXPECT_NEAR(engine::Time::UnscaledTime() - lastShownAt, 1.0f, 0.3f) << "asked for a second after the 1";
    EXPECT_FALSE(notice->ActiveSelf());
}

TEST_F(AdsInGame, RewardedAdvertRestartsTheInterstitialGap) {
    Boot({}, 0.25f);
    // 190 lies past the first interstitial's 180.25. The 2000 frames are 500 s of real time,
    // generous because game time stands still while an advert shows.
    _game->RunUntil([] { return engine::Time::GetTime() >= 190.0f; }, 2000);
    ASSERT_TRUE(Ads()->FirstInterstitialShowed() || engine::AdsSdk::Showing() != nullptr);
    RunUntilNoAdvert();
    // Opens the gap again first, so that the refusal after the rewarded advert can come from that
    // advert alone.
    _game->RunSeconds(65.0);
    ASSERT_TRUE(Ads()->CanShowInterstitial());
    Ads()->WatchRewardAdAndGetReward([](bool) {}, "just watch");
    RunUntilNoAdvert();
    const float rewardedAt = engine::Time::GetTime();
    _game->RunSeconds(10.0);
    EXPECT_FALSE(Ads()->CanShowInterstitial()) << "10 s after a rewarded advert";
    _game->RunUntil([&] { return Ads()->CanShowInterstitial(); }, 400);
    // Game time is stopped during the advert, so counting the gap from its request or from its end
    // gives the same 60 s within the tolerance.
    EXPECT_NEAR(engine::Time::GetTime() - rewardedAt, 60.0f, 0.5f);
}

// The second request replaces the waiting callback of the first, while one advert serves both: a
// single start, a single end and one answer.
TEST_F(AdsInGame, TwoRewardRequestsDeliverOnlyTheSecondOnceWithTrue) {
    Boot();
    std::vector<std::string> calls;
    Ads()->WatchRewardAdAndGetReward([&](bool ok) { calls.push_back(std::string("first ") + (ok ? "true" : "false")); },
                                     "just watch");
    Ads()->WatchRewardAdAndGetReward([&](bool ok) { calls.push_back(std::string("second ") + (ok ? "true" : "false")); },
                                     "just watch");
    // No frame has run since the requests, so the pause must be set within the call itself.
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    // The sections are added for this one report and taken out again, so the rest of the test runs
    // without them.
    game::GameLaunch::AddStateSections();
    const nlohmann::json play = nlohmann::json::parse(engine::StateReport::Build())["play"];
    game::GameLaunch::RemoveStateSections();
    EXPECT_EQ(play["advertShowing"], "rewarded");
    EXPECT_EQ(play["adsPaused"], true);
    EXPECT_EQ(play["rewardPending"], true);
    EXPECT_EQ(play["timeScale"], 0.0);
    RunUntilNoAdvert();
    // Five seconds outlast a load of 0.5 s and a show of 2 s, so a second advert or a late
    // callback would still be caught.
    _game->RunSeconds(5.0);
    // Comparing the whole list checks the receiver, the value and the number of calls at once.
    EXPECT_EQ(calls, std::vector<std::string>{"second true"});
    EXPECT_FALSE(Ads()->HasPendingReward());
    EXPECT_EQ(_starts, 1);
    EXPECT_EQ(_ends, 1);
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
}

TEST_F(AdsInGame, AdvertEndingsAndFailuresTable) {
    // One row is one advert in a fresh game. Rewarded picks the way it is requested, and an empty
    // Script leaves the advert to run normally.
    struct Case {
        const char* Name;
        std::vector<AdsScriptEntry> Script;
        bool Rewarded;
        int Rewards;     // callbacks called (always with true)
        int Starts;
        int Ends;
        const char* Log;  // a line the manager logs, or ""
    };
    // A failed show still expects one start and one end, because the pause is taken at the request
    // and has to be given back. Both kinds expect the same log wording.
    const std::vector<Case> cases = {
        {"rewarded watched to its end", {}, true, 1, 1, 1, ""},
        {"rewarded closed early", {{Outcome::Close, AdKind::RewardedVideo, 0.5f}}, true, 0, 1, 1, ""},
        {"rewarded fails to show", {{Outcome::FailShow, AdKind::RewardedVideo}}, true, 0, 1, 1,
         "Interstitial show failed"},
        {"interstitial closed", {}, false, 0, 1, 1, ""},
        {"interstitial fails to show", {{Outcome::FailShow, AdKind::Interstitial}}, false, 0, 1, 1,
         "Interstitial show failed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        _starts = _ends = _resumes = 0;
        Boot(c.Script);
        // Neither 0 nor 1, so a pause that ended by setting normal speed, instead of the
        // remembered one, would be noticed.
        engine::Time::SetTimeScale(0.75f);
        int rewards = 0;
        if (c.Rewarded) {
            // A false answer adds 100, so one total reveals both the number and the value of the
            // calls: no row expects more than 1.
            Ads()->WatchRewardAdAndGetReward([&](bool ok) { rewards += ok ? 1 : 100; }, "just watch");
        } else {
            engine::AdsSdk::ShowInterstitial();  // what TryShowInterstitial does once the gap allows
            // The network was called directly, past the manager, so the manager has to be told by
            // hand that an advert started.
            Ads()->OnStartShowingAds();
        }
        EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
        RunUntilNoAdvert();
        EXPECT_EQ(rewards, c.Rewards);
        EXPECT_EQ(_starts, c.Starts);
        EXPECT_EQ(_ends, c.Ends);
        EXPECT_EQ(_resumes, c.Ends);
        EXPECT_EQ(engine::Time::TimeScale(), 0.75f) << "the time scale from before the advert";
        EXPECT_FALSE(game::AdsPauser::IsAudioPaused());
        EXPECT_FALSE(game::AdsPauser::Instance()->IsAdsPaused());
        if (*c.Log != '\0') {
            EXPECT_TRUE(_game->LogContains(c.Log));
        }
        // Assigning a new harness in Boot would build it before the old one is destroyed; dropping
        // the old one here keeps two games from existing at once.
        _game.reset();
    }
}

TEST_F(AdsInGame, FailedLoadWhileNothingShowsLeavesTheTimeScaleAndResumes) {
    GameHarnessOptions options;
    options.Ads.Backend = engine::AdsBackend::Simulated;
    // Boot is not used here: loads of 3 s, against its 0.5 s, leave time to reach play and
    // subscribe before the first load fails.
    options.Ads.LoadSeconds = 3.0f;
    options.Ads.Script = {{Outcome::FailLoad, AdKind::Interstitial}, {Outcome::Expire}};
    _game = std::make_unique<GameHarness>(options);
    ASSERT_TRUE(_game->Boot());
    ASSERT_TRUE(_game->RunUntilPlaying());
    game::AdsPauser::Instance()->ResumeGame().Add([this] { ++_resumes; });
    Ads()->EndShowingAds().Add([this] { ++_ends; });
    engine::Time::SetTimeScale(0.5f);
    // Twelve seconds are four load times, enough for the failed load and for a later one that
    // loads and expires.
    _game->RunSeconds(12.0);
    EXPECT_TRUE(_game->LogContains("Interstitial failed to load"));
    EXPECT_TRUE(_game->LogContains("Interstitial expired"));
    EXPECT_EQ(_ends, 1) << "the expiry only logs";
    EXPECT_EQ(_resumes, 1);
    EXPECT_EQ(engine::Time::TimeScale(), 0.5f);
}

TEST_F(AdsInGame, RewardRequestBehindAnInterstitialResumesOnlyAfterTheLastAdvertEnds) {
    Boot();
    engine::AdsSdk::ShowInterstitial();
    Ads()->OnStartShowingAds();
    // A second start while the first shows (the network refuses to show two at once).
    Ads()->WatchRewardAdAndGetReward([](bool) {}, "just watch");
    // Reports arrive at the start of the next frame, so three frames let the refusal come through.
    // It must not lift the pause that the first advert still needs.
    _game->RunFrames(3);
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f) << "still behind the interstitial";
    RunUntilNoAdvert();
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_FALSE(game::AdsPauser::IsAudioPaused());
}

TEST_F(AdsInGame, RewardForADestroyedAskerIsNotDelivered) {
    Boot();
    engine::GameObject* asker = engine::GameObject::Create("Asker");
    // Counts through a pointer to a local of the test, because the component itself is gone when
    // the count is read.
    struct Asker : engine::Behaviour {
        int* Calls = nullptr;
        void OnReward(bool) { ++*Calls; }
    };
    int calls = 0;
    Asker* component = asker->AddComponent<Asker>();
    component->Calls = &calls;
    Ads()->WatchRewardAdAndGetReward(game::AdsManager::RewardFor(component, &Asker::OnReward), "just watch");
    // Destroyed while the advert is still running, so the reward falls due with nobody to take it.
    // The request must still be used up, as the last check shows.
    engine::Object::Destroy(asker);
    RunUntilNoAdvert();
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(Ads()->HasPendingReward());
}

// For any run of simulated outcomes, mixed with scene loads and the player stopping and starting the
// game around interstitial offers, every advert's pause is lifted: the time scale comes back to what
// it was, the audio plays again, and no reward is delivered twice.
TEST_F(AdsInGame, PauseAlwaysLiftsAndRewardsArriveAtMostOnceForAnyOutcomes) {
    const std::vector<AdsScriptEntry> pool = {
        {Outcome::Finish}, {Outcome::Close, std::nullopt, 0.3f}, {Outcome::FailShow},
        {Outcome::FailLoad}, {Outcome::Expire}, {Outcome::Close, AdKind::RewardedVideo, 1.5f},
    };
    for (std::uint32_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        // The standard fixes the sequence of mt19937 for a seed, and plain remainders replace the
        // library's distributions, whose results vary between implementations. A failing seed can
        // therefore be replayed.
        std::mt19937 random(seed);
        std::vector<AdsScriptEntry> script;
        for (int i = 0; i < 12; ++i) {
            script.push_back(pool[random() % pool.size()]);
        }
        Boot(script, 1.0f / 20.0f);
        // One slot per action is enough, since an action makes at most one request. The callbacks
        // refer to this vector, so the game is destroyed before it goes out of scope.
        std::vector<int> deliveries(16, 0);
        int requests = 0;
        float expectedScale = 1.0f;
        for (int action = 0; action < 16; ++action) {
            // Two of the five values request a reward, making it twice as likely as each other
            // action.
            switch (random() % 5) {
                case 0:
                case 1: {
                    const int id = requests++;
                    Ads()->WatchRewardAdAndGetReward([&deliveries, id](bool) { ++deliveries[id]; }, "just watch");
                    break;
                }
                case 2:
                    if (engine::AdsSdk::IsLoaded(AdKind::Interstitial)) {
                        engine::AdsSdk::ShowInterstitial();
                        Ads()->OnStartShowingAds();
                    }
                    break;
                case 3:
                    // Nothing leaves a level while a cutscene holds the controls.
                    if (_game->ActiveStateName() == "GameLoopState" && !_game->IsCutsceneShowing()) {
                        _game->StateMachine()->Enter<game::LoadLevelState>(
                            game::LoadLevelData{static_cast<int>(1 + random() % 2)});
                    }
                    break;
                case 4:
                    // The player stops the game (a menu) and an interstitial is offered, then resumes.
                    // No menu opens while a cutscene (level 1's fly-over) holds the controls.
                    if (!game::AdsPauser::Instance()->IsAdsPaused() && !_game->IsCutsceneShowing()) {
                        expectedScale = (random() % 2) == 0 ? 0.0f : 1.0f;
                        engine::Time::SetTimeScale(expectedScale);
                    }
                    Ads()->TryShowInterstitial();
                    break;
            }
            // Waits 0.05, 0.55, 1.05 or 1.55 s, less than the 2 s of a full advert, so actions
            // often fall in the middle of one.
            _game->RunSeconds(0.05 + 0.5 * (random() % 4));
        }
        RunUntilNoAdvert(20.0);
        EXPECT_TRUE(_game->RunUntilInControl());  // a level 1 load: past its fly-over
        // The load just waited for may have brought another advert behind its curtain, hence a
        // second wait.
        RunUntilNoAdvert(20.0);
        _game->RunSeconds(1.0);
        EXPECT_FALSE(game::AdsPauser::Instance()->IsAdsPaused());
        EXPECT_FALSE(game::AdsPauser::IsAudioPaused());
        EXPECT_EQ(engine::Time::TimeScale(), expectedScale);
        // Not an equality: a load that fails while nothing shows raises an end without a start.
        EXPECT_LE(_starts, _ends) << "every advert started has ended";
        for (int id = 0; id < requests; ++id) {
            // Zero is allowed, for a request that was replaced or whose advert was closed early or
            // failed.
            EXPECT_LE(deliveries[id], 1) << "request " << id;
        }
        _game.reset();
        _starts = _ends = _resumes = 0;
    }
}

}  // namespace
