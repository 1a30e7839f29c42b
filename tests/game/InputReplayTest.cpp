// A run recorded at uneven frame times (as in a window) replays headless to the same end state.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "Hero/Hero.h"
#include "Infrastructure/Factory/GameFactory.h"
#include "PersistenceTempDir.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/InputEvent.h"
#include "engine/input/InputSystem.h"
#include "support/GameHarness.h"

namespace {

using peakrun::testing::GameHarness;
using peakrun::testing::GameHarnessOptions;

engine::Vector3 HeroPosition(GameHarness& game) {
    return game.Factory()->CurrentHero()->GetGameObject().GetTransform().Position();
}

void Key(const char* name, bool down) {
    engine::InputSystem::Queue(engine::InputEvent::Key(name, down));
}

struct Replayed {
    engine::Vector3 End;
    bool Finished = false;
};

// Boots a new harness at the level the recording used, starts playback before running any frames
// here, then runs exactly as many as the recorded run reported. The end position and the finished
// flag are read while the harness is still alive, since it is destroyed on return.
Replayed Replay(const std::string& recording, std::uint64_t frames, bool useRecordedTimes) {
    GameHarness game(GameHarnessOptions{.UseRecordedFrameTimes = useRecordedTimes, .StartLevel = 1});
    EXPECT_TRUE(game.Boot());
    EXPECT_TRUE(engine::InputSystem::StartPlayback(recording));
    game.RunFrames(frames);
    return {HeroPosition(game), engine::InputSystem::IsPlaybackFinished()};
}

TEST(InputReplay, ARunAtUnevenFrameTimesReplaysToTheSameEndStateWithItsRecordedTimes) {
    peakrun::testing::PersistenceTempDir dir;
    const std::string recording = (dir.Path() / "uneven.input").string();
    engine::Vector3 recordedEnd;
    std::uint64_t frames = 0;
    {
        // The block ends the recording harness before Replay boots another one. Its frame times
        // differ widely, from about 7 ms to 47 ms, so a replay at one steady step is unlikely to
        // match by chance.
        GameHarness game(GameHarnessOptions{
            .FrameTimes = {1.0f / 30.0f, 1.0f / 144.0f, 0.021f, 1.0f / 60.0f, 0.047f, 1.0f / 120.0f},
            .StartLevel = 1});
        ASSERT_TRUE(game.Boot());
        ASSERT_TRUE(engine::InputSystem::StartRecording(recording, "phone"));
        ASSERT_TRUE(game.RunUntilInControl());
        Key("w", true);
        game.RunSeconds(1.5);
        Key("d", true);
        Key("space", true);
        game.RunFrames(3);
        Key("space", false);
        game.RunSeconds(1.0);
        Key("w", false);
        Key("d", false);
        // Queued key releases need a frame to be taken in, so these frames also carry them into
        // the recording before it stops.
        game.RunFrames(30);
        recordedEnd = HeroPosition(game);
        frames = game.FramesRun();
        engine::InputSystem::StopRecording();
    }
    std::ifstream in(recording);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // Searching backwards from position 0 can match only at the very start, so the result is 0 for
    // a file that opens with this header and npos otherwise. The second line holds the platform
    // name given to StartRecording.
    EXPECT_EQ(text.rfind("# peakrun input v2\nplatform phone\n1 time ", 0), 0u) << text.substr(0, 200);

    const Replayed replayed = Replay(recording, frames, true);
    EXPECT_TRUE(replayed.Finished);
    EXPECT_NEAR(replayed.End.x, recordedEnd.x, 1e-4f);
    EXPECT_NEAR(replayed.End.y, recordedEnd.y, 1e-4f);
    EXPECT_NEAR(replayed.End.z, recordedEnd.z, 1e-4f);

    // The same input stepped at the fixed frame time ends elsewhere: the times are what makes it match.
    const Replayed fixedStep = Replay(recording, frames, false);
    EXPECT_GT((fixedStep.End - recordedEnd).Magnitude(), 0.5f);
}

}  // namespace
