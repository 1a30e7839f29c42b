// The real mix, rendered through OpenAL Soft's loopback device: no sound card needed.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "AudioTestClips.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "support/EngineFixture.h"

namespace {

using engine::AudioSource;
using engine::AudioSystem;

// The mixer is built with the fixture, before SetUp runs, and is shared by the sources a test
// makes.
class AudioLoopbackTest : public peakrun::testing::EngineFixture {
protected:
    // The output is chosen before Install, and the assert stops a test that would otherwise
    // measure some output other than the loopback device.
    void SetUp() override {
        EngineFixture::SetUp();
        AudioSystem::Configure(engine::AudioOutput::Loopback);
        AudioSystem::Install();
        ASSERT_EQ(AudioSystem::ActiveOutput(), engine::AudioOutput::Loopback);
    }

    // The group name also names the object. Looping keeps the two-second tone from running out
    // while a test renders.
    AudioSource& Tone(const std::string& group) {
        AudioSource* source = engine::GameObject::Create(group)->AddComponent<AudioSource>();
        source->SetClip(peakrun::testing::ToneClip(2.0f));
        source->SetOutputAudioMixerGroup({_mixer, group});
        source->SetLoop(true);
        return *source;
    }

    // The loudest sample of the next 50 ms of output.
    static float Peak() {
        // A twentieth of the frequency is 50 ms, and successive calls hear successive slices of
        // the output.
        const std::vector<float> samples = AudioSystem::RenderLoopback(AudioSystem::LoopbackFrequency / 20);
        float peak = 0.0f;
        for (float s : samples) {
            peak = std::max(peak, std::abs(s));
        }
        return peak;
    }

    std::shared_ptr<engine::AudioMixer> _mixer = engine::AudioMixer::CreateDefault();
};

TEST_F(AudioLoopbackTest, PlayedClipIsHeardAndListenerPauseSilencesIt) {
    EXPECT_EQ(Peak(), 0.0f);
    AudioSource& source = Tone("Sound");
    source.Play();
    EXPECT_GT(Peak(), 0.1f);
    engine::AudioListener::SetPause(true);
    Peak();  // the pause lands within one render
    EXPECT_EQ(Peak(), 0.0f);
    engine::AudioListener::SetPause(false);
    EXPECT_GT(Peak(), 0.1f);
}

TEST_F(AudioLoopbackTest, MixerParameterAtMinus80DecibelsSilencesOnlyItsGroup) {
    AudioSource& music = Tone("Music");
    music.Play();
    EXPECT_GT(Peak(), 0.1f);
    _mixer->SetFloat("MusicVolume", -80.0f);
    // This render is thrown away so that the volume change can take effect before the next one is
    // measured.
    Peak();
    EXPECT_LT(Peak(), 1e-6f);
    AudioSource& sound = Tone("Sound");
    // The music is still playing at zero volume, so a peak above 0.1 has to come from the Sound
    // group.
    sound.Play();
    EXPECT_GT(Peak(), 0.1f);
}

}  // namespace
