#pragma once
// AudioGame: an engine booted on the audio test content (tests/game/assets/Audio: a catalogue of the
// synthesised sounds under test keys, and an empty scene), so the boot makes the real "Audio
// Management" object. Sound plays on the virtual output; every clip has finished decoding before a
// test steps its first frame.

#include <gtest/gtest.h>

#include <string>

#include "Audio/Core/AppFocusHandle.h"
#include "Audio/Core/AudioManagement.h"
#include "Audio/Core/SourceAudio.h"
#include "Audio/Providers/WebAudio.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace peakrun::testing {

class AudioGame : public ::testing::Test {
protected:
    void SetUp() override {
        game::AppFocusHandle::Reset();
        game::WebAudio::Reset();
        engine::RuntimeOptions options;
        options.AssetsRoot = std::string(PEAKRUN_SOURCE_DIR) + "/tests/game/assets/Audio";
        options.BuildScenes = {"Scenes/Empty.json"};
        ASSERT_TRUE(engine::Runtime::Boot(options));
        engine::AudioClip::WaitForPendingLoads();
        ASSERT_NE(game::AudioManagement::Instance(), nullptr);
    }
    void TearDown() override { engine::Runtime::Shutdown(); }

    void Step(int frames = 1, float frameTime = 1.0f / 60.0f) {
        for (int i = 0; i < frames; ++i) {
            engine::Runtime::Step(frameTime);
        }
    }

    game::SourceAudio& MakeSource(const std::string& name = "Speaker") {
        return *engine::GameObject::Create(name)->AddComponent<game::SourceAudio>();
    }

    engine::LogCapture Log{false};
};

}  // namespace peakrun::testing
