/*
 * Checks a sound source's playback clock and state by stepping the engine by hand, without
 * listening to the output. The tests build tones in memory or load files, start a source, advance
 * frames with Step and compare the position with the time that has passed. Step's default frame is
 * a sixtieth of a second, so 30 steps are half a second. Loading tests must wait for pending
 * decodes before they judge a clip, and the files they write go into a scratch folder removed at
 * teardown. The last test covers the mixer's decibel arithmetic and plays nothing.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "AudioTestClips.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "support/EngineFixture.h"

namespace {

using engine::AudioClip;
using engine::AudioSource;
using engine::AudioSystem;
using peakrun::testing::ToneClip;

class AudioSourceTest : public peakrun::testing::EngineFixture {
protected:
    // The folder is removed after the engine is down. A test that never asked for one leaves the
    // path empty, and nothing is deleted.
    void TearDown() override {
        EngineFixture::TearDown();
        if (!_scratch.empty()) {
            std::filesystem::remove_all(_scratch);
        }
    }
    // A folder of this test process's own, removed afterwards.
    std::filesystem::path ScratchDir() {
        _scratch = std::filesystem::temp_directory_path() / ("peakrun-audio-" + std::to_string(::getpid()));
        std::filesystem::create_directories(_scratch);
        return _scratch;
    }
    std::filesystem::path _scratch;

    AudioSource& MakeSource(std::shared_ptr<AudioClip> clip, const std::string& name = "Speaker") {
        engine::GameObject* object = engine::GameObject::Create(name);
        AudioSource* source = object->AddComponent<AudioSource>();
        source->SetClip(std::move(clip));
        return *source;
    }
};

struct FrameCase {
    const char* Name;
    std::vector<float> Frames;  // repeated in turn
};

// The clock runs on real frame time at any frame rate, stops at the clip's end and reads 0 there.
TEST_F(AudioSourceTest, PlaybackFollowsTheUnscaledClockAndEndsAtTheClipsLength) {
    const FrameCase cases[] = {
        {"30 fps", {1.0f / 30}}, {"60 fps", {1.0f / 60}}, {"144 fps", {1.0f / 144}}, {"uneven", {0.031f, 0.007f, 0.019f}}};
    for (const FrameCase& c : cases) {
        SCOPED_TRACE(c.Name);
        AudioSource& source = MakeSource(ToneClip(1.0f));
        engine::Time::SetTimeScale(0.0f);  // game time stopped: sound still plays
        source.Play();
        double elapsed = 0.0;
        std::size_t i = 0;
        // Stops before a step that would reach 0.99 s, so the source must still be playing. At 30
        // fps that is 29 steps, or 0.967 s.
        while (elapsed + c.Frames[i % c.Frames.size()] < 0.99) {
            Step(1, c.Frames[i % c.Frames.size()]);
            elapsed += c.Frames[i % c.Frames.size()];
            ++i;
        }
        EXPECT_TRUE(source.IsPlaying());
        EXPECT_NEAR(source.Time(), elapsed, 1e-3);
        // A tenth of a second more carries each case past the clip's one second.
        Step(3, 1.0f / 30);
        EXPECT_FALSE(source.IsPlaying());
        EXPECT_EQ(source.Time(), 0.0f);
        engine::Time::SetTimeScale(1.0f);
    }
}

TEST_F(AudioSourceTest, LoopWrapsAndPitchScalesTheClock) {
    AudioSource& looping = MakeSource(ToneClip(0.5f));
    looping.SetLoop(true);
    looping.Play();
    AudioSource& fast = MakeSource(ToneClip(2.0f));
    fast.SetPitch(2.0f);
    fast.Play();
    Step(42, 1.0f / 60);  // 0.7 s
    EXPECT_TRUE(looping.IsPlaying());
    // 0.7 s into a 0.5 s loop leaves 0.2 s, while pitch 2 turns the same 0.7 s into 1.4 s of the
    // longer clip.
    EXPECT_NEAR(looping.Time(), 0.2f, 1e-3);
    EXPECT_NEAR(fast.Time(), 1.4f, 1e-3);
}

TEST_F(AudioSourceTest, ListenerPauseAndSourcePauseHoldThePosition) {
    AudioSource& source = MakeSource(ToneClip(2.0f));
    source.Play();
    Step(30);
    const float at = source.Time();
    engine::AudioListener::SetPause(true);
    Step(60);
    EXPECT_EQ(source.Time(), at);
    engine::AudioListener::SetPause(false);
    // The listener's pause is lifted first, so from here the source's own pause alone must hold
    // the position.
    source.Pause();
    Step(60);
    EXPECT_EQ(source.Time(), at);
    EXPECT_FALSE(source.IsPlaying());
    source.UnPause();
    Step(30);
    EXPECT_NEAR(source.Time(), at + 0.5f, 1e-3);
}

TEST_F(AudioSourceTest, OneShotLayersOverTheClipWithoutTouchingIt) {
    // The two clips get different names so that the play record can tell them apart.
    AudioSource& source = MakeSource(ToneClip(2.0f, 44100, 440.0f, "Music"));
    source.SetLoop(true);
    source.Play();
    Step(6);
    const float before = source.Time();
    source.PlayOneShot(ToneClip(0.2f, 44100, 880.0f, "Blip"));
    EXPECT_EQ(source.Clip()->Name(), "Music");
    ASSERT_EQ(source.OneShots().size(), 1u);
    // Half a second outlasts the 0.2 s blip, which must then leave the list by itself while the
    // music's clock runs on undisturbed.
    Step(30);
    EXPECT_TRUE(source.OneShots().empty());
    EXPECT_NEAR(source.Time(), before + 0.5f, 1e-3);
    ASSERT_EQ(AudioSystem::Played().size(), 2u);
    EXPECT_EQ(AudioSystem::Played()[0].Clip, "Music");
    EXPECT_FALSE(AudioSystem::Played()[0].OneShot);
    EXPECT_EQ(AudioSystem::Played()[1].Clip, "Blip");
    EXPECT_TRUE(AudioSystem::Played()[1].OneShot);
    EXPECT_EQ(AudioSystem::Played()[1].Object, "Speaker");
}

TEST_F(AudioSourceTest, SetTimeBeforePlayStartsThereAndDeactivatingStops) {
    AudioSource& source = MakeSource(ToneClip(20.0f));
    source.SetTime(12.5f);
    source.Play();
    Step(1);
    EXPECT_NEAR(source.Time(), 12.5f + 1.0f / 60, 1e-3);
    source.GetGameObject().SetActive(false);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(source.Time(), 0.0f);
}

TEST_F(AudioSourceTest, ClipStillDecodingStartsWhenLoaded) {
    const std::filesystem::path dir = ScratchDir();
    const std::string path = (dir / "Slow.ogg").string();
    std::filesystem::copy_file(engine::Assets::GeneratedRoot() + "/Sounds/Jump.ogg", path,
                               std::filesystem::copy_options::overwrite_existing);
    AudioSource& source = MakeSource(AudioClip::LoadFile("file://" + path));
    source.Play();
    // A source counts as playing as soon as Play is called, even if its clip is still being
    // decoded.
    EXPECT_TRUE(source.IsPlaying());
    AudioClip::WaitForPendingLoads();
    ASSERT_TRUE(source.Clip()->IsLoaded());
    // No frame has been stepped since Play, so waiting for the decode must not move the clock. The
    // six steps that follow give 0.1 s.
    EXPECT_EQ(source.Time(), 0.0f);
    Step(6);
    EXPECT_NEAR(source.Time(), 0.1f, 1e-3);
}

// A bad sound is one line naming the file; the source plays nothing and the game goes on.
TEST_F(AudioSourceTest, MissingOrUndecodableSoundIsOneLineAndSilence) {
    const std::filesystem::path dir = ScratchDir();
    const std::string garbage = (dir / "Broken.ogg").string();
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // clip is loaded.
    std::ofstream(garbage) << "this is not a sound";

    AudioSource& missing = MakeSource(AudioClip::Load("Sounds/NoSuchSound.ogg"), "A");
    AudioSource& broken = MakeSource(AudioClip::LoadFile(garbage), "B");
    missing.Play();
    broken.Play();
    AudioClip::WaitForPendingLoads();
    Step(2);
    EXPECT_FALSE(missing.IsPlaying());
    EXPECT_FALSE(broken.IsPlaying());
    // One error for each bad clip, although both were played and stepped for two frames.
    EXPECT_EQ(Log.ErrorCount(), 2u);
    EXPECT_TRUE(Log.ContainsError("NoSuchSound.ogg"));
    EXPECT_TRUE(Log.ContainsError("Broken.ogg"));
    EXPECT_EQ(AudioClip::LoadFile("https://example.com/a.ogg")->State(), AudioClip::LoadState::Failed);
}

TEST_F(AudioSourceTest, MixerParametersSetTheirGroupsInDecibels) {
    auto mixer = engine::AudioMixer::CreateDefault();
    EXPECT_TRUE(mixer->SetFloat("MusicVolume", -6.0f));
    EXPECT_TRUE(mixer->SetFloat("MasterVolume", -6.0f));
    EXPECT_FALSE(mixer->SetFloat("NoVolume", 0.0f));
    float value = 0.0f;
    ASSERT_TRUE(mixer->GetFloat("MusicVolume", value));
    EXPECT_EQ(value, -6.0f);
    // Gains multiply down the group tree, so decibels add: Music has its own -6 and Master's -6,
    // making -12 dB or about 0.251. Sound has Master's -6 alone, about 0.501.
    EXPECT_NEAR(mixer->FindGroup("Music")->EffectiveGain(), std::pow(10.0f, -12.0f / 20.0f), 1e-5);
    EXPECT_NEAR(mixer->FindGroup("Sound")->EffectiveGain(), std::pow(10.0f, -6.0f / 20.0f), 1e-5);
    // The bare formula would give 0.0001 here, but -80 dB counts as full silence and must be
    // exactly zero.
    EXPECT_EQ(engine::AudioMixer::DecibelsToGain(-80.0f), 0.0f);
    EXPECT_EQ(engine::AudioMixer::DecibelsToGain(0.0f), 1.0f);
}

}  // namespace
