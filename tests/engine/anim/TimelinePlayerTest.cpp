// Timeline sequences: sampling keyed curves at and between keys, activation tracks and their restore,
// cues, playing on game or real time, the natural end, and sequences that cannot be played.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/TimelineAsset.h"
#include "engine/anim/TimelinePlayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "support/EngineFixture.h"
#include "support/SceneFixture.h"

using namespace engine;

namespace {

// Builds a movement track for the object named "Camera". Each key is a time in seconds, a position
// and Euler angles in degrees; the order of the keys is kept as given, which lets a test hand in a
// bad one.
TimelineTrack Flight(std::vector<TimelineKey> keys) {
    TimelineTrack track;
    track.Kind = "Transform";
    track.Target = "Camera";
    track.Keys = std::move(keys);
    return track;
}

TEST(TimelineTrackTest, TransformKeysAreHitExactlyAndTheCurvePassesSmoothlyBetweenThem) {
    const TimelineTrack track = Flight({{0, {0, 0, 0}, {0, 0, 0}},
                                        {1, {10, 0, 0}, {0, 90, 0}},
                                        {2, {10, 0, 10}, {0, 180, 0}},
                                        {4, {0, 0, 10}, {0, 180, 0}}});
    struct Case {
        float Time;
        Vector3 Position;
    };
    const Case cases[] = {
        {-1.0f, {0, 0, 0}},  // before the first key: the first holds
        {0.0f, {0, 0, 0}},  {1.0f, {10, 0, 0}}, {2.0f, {10, 0, 10}}, {4.0f, {0, 0, 10}},
        {9.0f, {0, 0, 10}},  // after the last: the last holds
    };
    for (const Case& c : cases) {
        const Vector3 p = track.SamplePosition(c.Time);
        EXPECT_NEAR(p.x, c.Position.x, 1e-4f) << "t=" << c.Time;
        EXPECT_NEAR(p.y, c.Position.y, 1e-4f) << "t=" << c.Time;
        EXPECT_NEAR(p.z, c.Position.z, 1e-4f) << "t=" << c.Time;
    }
    // Between keys the curve bends through the corner instead of cutting it or overshooting far.
    const Vector3 mid = track.SamplePosition(1.5f);
    EXPECT_GT(mid.x, 9.0f);
    EXPECT_LT(mid.x, 12.0f);
    EXPECT_GT(mid.z, 3.0f);
    EXPECT_LT(mid.z, 7.0f);
    // Rotation halfway between 0 and 90 degrees of yaw.
    const Vector3 euler = track.SampleRotation(0.5f).EulerAngles();
    EXPECT_NEAR(euler.y, 45.0f, 0.1f);
}

// Clips are half-open: {1, 2} is active at 1 and at 1.99 but no longer at 2. Clips that touch
// therefore never overlap at the shared moment.
TEST(TimelineTrackTest, ActivationClipsIncludeTheirStartAndExcludeTheirEnd) {
    TimelineTrack track;
    track.Kind = "Activation";
    track.Clips = {{1, 2}, {3, 3.5f}};
    const std::pair<float, bool> cases[] = {{0.5f, false}, {1.0f, true},  {1.99f, true},
                                            {2.0f, false}, {3.25f, true}, {3.5f, false}};
    for (auto [time, active] : cases) {
        EXPECT_EQ(track.IsActiveAt(time), active) << "t=" << time;
    }
}

TEST(TimelineAssetTest, FaultsAreFoundBeforeAnythingPlays) {
    // Break is a plain function pointer, so the lambdas in the table cannot capture anything; each
    // gets the asset it spoils as its argument.
    struct Case {
        const char* Name;
        void (*Break)(TimelineAsset&);
        const char* Message;
    };
    const Case cases[] = {
        {"no length", [](TimelineAsset& a) { a.Duration = 0; }, "Duration"},
        {"keys out of order", [](TimelineAsset& a) { a.Tracks[0].Keys[1].Time = -1; }, "out of time order"},
        {"unknown kind", [](TimelineAsset& a) { a.Tracks[0].Kind = "Wobble"; }, "unknown Kind \"Wobble\""},
        {"clip ends early", [](TimelineAsset& a) { a.Tracks[1].Clips[0].End = -1; }, "end at or after"},
        {"cue without key", [](TimelineAsset& a) { a.Tracks.push_back({"Cue", "", {}, {}, {{1, ""}}}); }, "Key"},
    };
    for (const Case& c : cases) {
        // Built anew for each case so that faults do not add up. It has to validate before it is
        // broken, which ties the message found afterwards to that one change.
        TimelineAsset asset;
        asset.Duration = 2;
        // The lambdas above reach in by index: track 0 must be the movement with two keys, track 1
        // the activation with one clip.
        asset.Tracks = {Flight({{0, {}, {}}, {1, {1, 0, 0}, {}}})};
        TimelineTrack activation;
        activation.Kind = "Activation";
        activation.Target = "Camera";
        activation.Clips = {{0, 2}};
        asset.Tracks.push_back(activation);
        EXPECT_EQ(asset.Validate(), "") << c.Name;
        c.Break(asset);
        EXPECT_NE(asset.Validate().find(c.Message), std::string::npos) << c.Name << ": " << asset.Validate();
    }
}

// A director that carries the player, and a camera for the sequence to move and switch, both
// created anew for each test.
class TimelinePlayerTest : public peakrun::testing::EngineFixture {
protected:
    // The base comes first, because objects can only be created once the engine is up. The camera
    // starts inactive so that switching it on, and restoring it afterwards, can both be seen.
    void SetUp() override {
        EngineFixture::SetUp();
        director = GameObject::Create("Director");
        player = director->AddComponent<TimelinePlayer>();
        camera = GameObject::Create("Camera");
        camera->SetActive(false);
    }

    // A 2 second sequence: the camera flies from z = 0 to 20 and is active throughout, with cues
    // at 0 and 1 second. The movement stays track 0, which other tests rely on.
    std::shared_ptr<TimelineAsset> FlyoverAsset() {
        auto asset = std::make_shared<TimelineAsset>();
        asset->Duration = 2;
        asset->Tracks.push_back(Flight({{0, {0, 0, 0}, {}}, {2, {0, 0, 20}, {}}}));
        TimelineTrack on;
        on.Kind = "Activation";
        on.Target = "Camera";
        on.Clips = {{0, 2}};
        asset->Tracks.push_back(on);
        TimelineTrack cues;
        cues.Kind = "Cue";
        cues.Cues = {{0, "Start"}, {1, "Whoosh"}};
        asset->Tracks.push_back(cues);
        return asset;
    }

    GameObject* director = nullptr;
    TimelinePlayer* player = nullptr;
    GameObject* camera = nullptr;
};

TEST_F(TimelinePlayerTest, PlaysToItsEndOnceThenRestoresWhatItSwitched) {
    player->SetAsset(FlyoverAsset());
    std::vector<std::string> cues;
    int finished = 0;
    int stopped = 0;
    // Handlers are added before Play, as the first cue lies at time 0 and would be easy to miss
    // afterwards.
    player->CueReached().Add([&](const std::string& key) { cues.push_back(key); });
    player->Finished().Add([&] { ++finished; });
    player->Stopped().Add([&] { ++stopped; });

    ASSERT_TRUE(player->Play());
    // On before any frame has run: Play applies the state at time 0 itself, so the camera does not
    // appear a frame late.
    EXPECT_TRUE(camera->ActiveSelf());
    EXPECT_DOUBLE_EQ(player->Duration(), 2.0);
    Step(30, 1.0f / 30.0f);  // one second
    EXPECT_NEAR(camera->GetTransform().Position().z, 10.0f, 0.5f);
    EXPECT_TRUE(player->IsPlaying());
    // 1.5 seconds on top of the first one, 2.5 in all against a length of 2. The extra frames also
    // show that the end is reported once and not on each frame after it.
    Step(45, 1.0f / 30.0f);  // past the end
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_TRUE(player->IsFinished());
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(stopped, 1);
    EXPECT_FLOAT_EQ(camera->GetTransform().Position().z, 20.0f);  // the last pose is kept
    EXPECT_FALSE(camera->ActiveSelf());                           // switched back off
    EXPECT_EQ(cues, (std::vector<std::string>{"Start", "Whoosh"}));
}

TEST_F(TimelinePlayerTest, GameTimeSequencesWaitOutAPauseAndRealTimeOnesDoNot) {
    // The same run for both clocks. Half a real second is a quarter of the flight, enough to carry
    // z past 1 if the sequence moves at all; on game time it must stay at the start.
    for (auto mode : {TimelinePlayer::UpdateMode::GameTime, TimelinePlayer::UpdateMode::RealTime}) {
        player->SetAsset(FlyoverAsset());
        player->SetUpdateMode(mode);
        ASSERT_TRUE(player->Play());
        Time::SetTimeScale(0.0f);
        Step(30, 1.0f / 60.0f);
        const bool moved = camera->GetTransform().Position().z > 1.0f;
        EXPECT_EQ(moved, mode == TimelinePlayer::UpdateMode::RealTime);
        // Undone, and the player stopped, before the next round, which would otherwise begin with
        // time already standing still.
        Time::SetTimeScale(1.0f);
        player->Stop();
    }
}

TEST_F(TimelinePlayerTest, StopEndsAtOnceAndSetTimePosesImmediately) {
    player->SetAsset(FlyoverAsset());
    ASSERT_TRUE(player->Play());
    player->SetTime(1.5);
    // No frame has run since SetTime. The expected value is read from the track itself, so the
    // test does not depend on the shape of the curve.
    EXPECT_FLOAT_EQ(camera->GetTransform().Position().z, player->Asset()->Tracks[0].SamplePosition(1.5f).z);
    int finished = 0;
    player->Finished().Add([&] { ++finished; });
    player->Stop();
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_FALSE(camera->ActiveSelf());
    // Well past the natural end. Finished stays silent, because a sequence that was stopped has
    // not reached its end.
    Step(200);
    EXPECT_EQ(finished, 0);
}

TEST_F(TimelinePlayerTest, AMissingTargetOrAFaultySequenceIsLoggedOnceAndNothingPlays) {
    auto asset = FlyoverAsset();
    // Only the movement loses its target; the activation track still names an existing camera.
    // That camera must stay off all the same: one bad track keeps the whole sequence from
    // starting.
    asset->Tracks[0].Target = "Crane";
    player->SetAsset(asset);
    EXPECT_FALSE(player->IsValid());
    EXPECT_FALSE(player->Play());
    // A second refusal adds no second error, so code that retries does not fill the log.
    EXPECT_FALSE(player->Play());
    EXPECT_TRUE(Log.ContainsError("names the object \"Crane\""));
    EXPECT_EQ(Log.ErrorCount(), 1u);
    EXPECT_FALSE(camera->ActiveSelf());

    player->SetAsset(nullptr);
    EXPECT_FALSE(player->Play());
    EXPECT_DOUBLE_EQ(player->Duration(), 0.0);
}

// Used for its data folder, from which the timelines load by name. The test creates its own camera
// and director.
class TimelineFileTest : public peakrun::testing::SceneFixture {
protected:
    TimelineFileTest() : SceneFixture("engine/anim/fixtures", "Scenes/Hero.json") {}
};

TEST_F(TimelineFileTest, SequencesLoadFromDataFilesAndAFaultyOneIsRefusedWithItsName) {
    GameObject* camera = GameObject::Create("Camera");
    auto* player = GameObject::Create("Director")->AddComponent<TimelinePlayer>();
    player->SetAsset(Resources::Load<TimelineAsset>("Timelines/Flyover"));
    ASSERT_TRUE(player->Asset());
    ASSERT_TRUE(player->Play());
    EXPECT_TRUE(camera->ActiveSelf());

    player->SetAsset(Resources::Load<TimelineAsset>("Timelines/Unordered"));
    // Loading succeeds even for the faulty file; it is Play that checks the order of the keys,
    // refuses, and names the asset in the message.
    ASSERT_TRUE(player->Asset());
    EXPECT_FALSE(player->Play());
    EXPECT_TRUE(Log.ContainsError("\"Timelines/Unordered\""));
    EXPECT_TRUE(Log.ContainsError("out of time order"));
}

}  // namespace

namespace {

class TimelineHoldTest : public peakrun::testing::EngineFixture {};

TEST_F(TimelineHoldTest, AHoldingSequenceKeepsItsLastPoseAndSwitchesUntilStopped) {
    GameObject* camera = GameObject::Create("Camera");
    camera->SetActive(false);
    auto asset = std::make_shared<TimelineAsset>();
    asset->Duration = 1;
    asset->Tracks.push_back(Flight({{0, {0, 0, 0}, {}}, {1, {0, 0, 5}, {}}}));
    TimelineTrack on;
    on.Kind = "Activation";
    on.Target = "Camera";
    // Ends exactly at Duration, the moment at which a half-open clip counts as inactive.
    on.Clips = {{0, 1}};
    asset->Tracks.push_back(on);
    auto* player = GameObject::Create("Director")->AddComponent<TimelinePlayer>();
    player->SetAsset(asset);
    player->SetWrapMode(TimelinePlayer::WrapMode::Hold);
    int finished = 0;
    player->Finished().Add([&] { ++finished; });
    ASSERT_TRUE(player->Play());
    // 2 seconds at 60 frames a second, twice the length, so the sequence has been holding for a
    // full second.
    Step(120);
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(player->IsFinished());
    // Finished and playing at once: under Hold the end is reported, but the player keeps control
    // of its targets until Stop, which then restores the camera.
    EXPECT_TRUE(player->IsPlaying());
    EXPECT_TRUE(camera->ActiveSelf());  // the end clip's edge does not switch the camera off early
    EXPECT_FLOAT_EQ(camera->GetTransform().Position().z, 5.0f);
    player->Stop();
    EXPECT_FALSE(camera->ActiveSelf());
}

}  // namespace
