// Music rotation and the volume settings in the real game, headless on the virtual output.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "Audio/Core/SourceAudio.h"
#include "Logic/SaveLoadSystem.h"
#include "UI/SettingsSetter.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Resources.h"
#include "engine/core/StateReport.h"
#include "engine/input/InputSystem.h"
#include "game/support/GameHarness.h"

namespace {

using game::SettingType;
using game::SettingsSetter;
using peakrun::testing::GameHarness;
using peakrun::testing::GameHarnessOptions;

// The test and the game's setter must reach the same mixer through this path, as the values set
// here are expected to be overwritten by the game.
engine::AudioMixer& GameMixer() {
    return *engine::Resources::Load<engine::AudioMixer>("Audio/GameMixer");
}

float MixerValue(const std::string& parameter) {
    // Starts at 1, a value no check here expects, so an unread parameter cannot pass for a real
    // level.
    float value = 1.0f;
    EXPECT_TRUE(GameMixer().GetFloat(parameter, value)) << parameter;
    return value;
}

TEST(AudioVolumes, SliderValuesMapToDecibelsInTheirParameter) {
    struct Case {
        float Slider;
        float Decibels;
    };
    // The slider is held to 0 to 1 and mapped in a straight line onto 80 dB: 0.25 gives -80 + 0.25
    // * 80 = -60, while -0.5 counts as 0 and 1.7 as 1.
    const Case cases[] = {{-0.5f, -80.0f}, {0.0f, -80.0f}, {0.25f, -60.0f}, {0.5f, -40.0f}, {1.0f, 0.0f}, {1.7f, 0.0f}};
    auto mixer = engine::AudioMixer::CreateDefault();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Slider);
        EXPECT_FLOAT_EQ(SettingsSetter::SliderToDecibels(c.Slider), c.Decibels);
        SettingsSetter::SetMixerValue(SettingType::Sound, c.Slider, mixer.get());
        float value = 1.0f;
        ASSERT_TRUE(mixer->GetFloat("SoundVolume", value));
        EXPECT_FLOAT_EQ(value, c.Decibels);
    }
    EXPECT_EQ(SettingsSetter::ParameterName(SettingType::Music), "MusicVolume");
}

// Each scene's setter puts the saved volumes back six frames after the scene starts, over whatever
// was set in its first frames.
TEST(AudioVolumes, SavedVolumesAreReappliedSixFramesAfterEachSceneStart) {
    GameHarness game;
    // Written before Boot so that the game finds it when it starts. Keys and values pair up by
    // position, and Sound is left out on purpose to test the default.
    game.StoreSaveStoreText(R"({"IntDictionary":{"keys":[],"values":[]},)"
                            R"("FloatDictionary":{"keys":["Music"],"values":[0.5]},)"
                            R"("StringDictionary":{"keys":[],"values":[]}})");
    ASSERT_TRUE(game.Boot());
    ASSERT_TRUE(game.RunUntil([&] { return game.ActiveBuildIndex() == 1; }));
    // -10 is neither the saved -40 nor the default 0, so it shows whether the setter has written
    // yet.
    GameMixer().SetFloat("MusicVolume", -10.0f);
    GameMixer().SetFloat("SoundVolume", -10.0f);
    // Five frames stop short of the sixth, and the three after them go past it, so both sides of
    // the delay are checked.
    game.RunFrames(5);
    EXPECT_FLOAT_EQ(MixerValue("MusicVolume"), -10.0f);
    game.RunFrames(3);
    EXPECT_FLOAT_EQ(MixerValue("MusicVolume"), -40.0f);
    EXPECT_FLOAT_EQ(MixerValue("SoundVolume"), 0.0f) << "nothing saved: 1, so 0 dB";
}

class MusicRotation : public ::testing::Test {
protected:
    // The process id keeps test processes running at the same time apart. Clearing the directory
    // first matters because a leftover save would change the first track.
    void SetUp() override {
        _dataDir = std::filesystem::temp_directory_path() / ("peakrun-music-" + std::to_string(::getpid()));
        std::filesystem::remove_all(_dataDir);
    }
    void TearDown() override { std::filesystem::remove_all(_dataDir); }

    // Games of one test share this directory, which is how a second run reads the position the
    // first one saved.
    GameHarnessOptions Options() const {
        GameHarnessOptions options;
        options.DataDir = _dataDir.string();
        return options;
    }

    static game::SourceAudio* Music(GameHarness& game) {
        engine::GameObject* object = game.Find("BackgroundMusic");
        // Null until the music object exists, so callers can ask from the first frame on.
        return object != nullptr ? object->GetComponent<game::SourceAudio>() : nullptr;
    }

    // Runs until the music plays a track, and names it. Headless frames run faster than the clock
    // the audio thread decodes on, so the decoding is waited for first.
    static std::string PlayingTrack(GameHarness& game) {
        engine::AudioClip::WaitForPendingLoads();
        const bool playing = game.RunUntil([&] {
            game::SourceAudio* music = Music(game);
            return music != nullptr && !music->CurrentKey.empty() && music->IsPlaying();
        }, 600);
        return playing ? Music(game)->CurrentKey : std::string("(none)");
    }

    // Jumps to the last moments of the track and runs until the next one plays.
    static std::string NextTrack(GameHarness& game) {
        // Skips the track instead of playing it through, and lets its natural end start the next
        // one.
        game::SourceAudio* music = Music(game);
        engine::AudioSource& source = *music->GetGameObject().GetComponent<engine::AudioSource>();
        // A copy, because the key is compared after the source has moved on to another.
        const std::string current = music->CurrentKey;
        if (!source.Clip()) {
            return "(no clip)";
        }
        source.SetTime(source.Clip()->Length() - 0.05f);
        // If the key does not change within 60 frames, PlayingTrack names the old track and the
        // caller's comparison fails.
        game.RunUntil([&] { return music->CurrentKey != current; }, 60);
        return PlayingTrack(game);
    }

    std::filesystem::path _dataDir;
};

TEST_F(MusicRotation, TracksFollowTheSavedPositionAcrossTwoRuns) {
    {
        // The inner scope destroys the first game before the second boots. With three tracks, a
        // run's start advances the saved 0 to 1, plays track 1 and saves 2; the next tracks are
        // then 2, saving 0, and 0, saving 1. From that 1 the second run advances to 2.
        GameHarness game(Options());
        ASSERT_TRUE(game.Boot());
        EXPECT_EQ(PlayingTrack(game), "MusicPeaks") << "nothing saved: 0, advanced once, track 1";
        EXPECT_EQ(game.SaveInt(game::SaveLoadSystem::LastMusicIndexKey), 2);
        EXPECT_EQ(NextTrack(game), "MusicSunset");
        EXPECT_EQ(game.SaveInt(game::SaveLoadSystem::LastMusicIndexKey), 0);
        EXPECT_EQ(NextTrack(game), "MusicMeadow");
        EXPECT_EQ(game.SaveInt(game::SaveLoadSystem::LastMusicIndexKey), 1);
        EXPECT_EQ(game.Log().ErrorCount(), 0u);
    }
    GameHarness second(Options());
    ASSERT_TRUE(second.Boot());
    EXPECT_EQ(PlayingTrack(second), "MusicSunset") << "saved 1, advanced once, track 2";
}

TEST_F(MusicRotation, MusicKeepsPlayingThroughTheLevelLoads) {
    GameHarness game(Options());
    ASSERT_TRUE(game.Boot());
    ASSERT_EQ(PlayingTrack(game), "MusicPeaks");
    ASSERT_TRUE(game.RunUntilPlaying());
    EXPECT_EQ(game.ActiveBuildIndex(), 1);
    EXPECT_TRUE(Music(game)->IsPlaying());
    EXPECT_TRUE(game.IsInKeptScene(Music(game)->GetGameObject()));
    // A track started afresh at the end of the load would stand near 0.
    EXPECT_GT(Music(game)->Time(), 0.5f);
}

// Played headless on the recorded level-1 run: the virtual output's record holds the save points'
// and the finish's sounds.
TEST(AudioLevelReplay, LevelOneRunSoundsItsSavePointsAndFinish) {
    GameHarnessOptions options;
    options.StartLevel = 1;
    GameHarness game(options);
    ASSERT_TRUE(game.Boot());
    ASSERT_TRUE(engine::InputSystem::StartPlayback(std::string(PEAKRUN_SOURCE_DIR) + "/tests/game/fixtures/level1.input"));
    // Reaching scene 3 in play means the recorded run finished the level. The limit of 14,400
    // frames is four minutes at 60 frames a second.
    ASSERT_TRUE(game.RunUntil([&] { return game.ActiveBuildIndex() == 3 && game.ActiveStateName() == "GameLoopState"; },
                              60 * 60 * 4));
    int savePoints = 0;
    int finishes = 0;
    bool music = false;
    for (const engine::PlayedSound& played : engine::AudioSystem::Played()) {
        // The comparison adds 1 or 0. Matching the object as well as the clip leaves out the same
        // sound played from elsewhere.
        savePoints += played.Clip == "SavePoint.ogg" && played.Object == "CourseSounds";
        finishes += played.Clip == "Finish.ogg" && played.Object == "Finish";
        music = music || played.Object == "BackgroundMusic";
    }
    EXPECT_EQ(savePoints, 4) << "the start and three more";
    EXPECT_EQ(finishes, 1);
    EXPECT_TRUE(music);
    EXPECT_EQ(game.Log().ErrorCount(), 0u);
    // The same record reaches `--state-out`.
    const std::string report = engine::StateReport::Build();
    // A plain text search, so it depends on the report's spacing after the colon.
    EXPECT_NE(report.find("\"clip\": \"Finish.ogg\""), std::string::npos) << report;
}

}  // namespace
