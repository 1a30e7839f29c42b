// The settings panel's two volume sliders in the real game: they show the saved volumes, move the
// mixer and are remembered across runs.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "Logic/SaveLoadSystem.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Object.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/ui/Slider.h"
#include "game/support/GameHarness.h"

namespace {

using peakrun::testing::GameHarness;
using peakrun::testing::GameHarnessOptions;

// Reads a parameter from the shared mixer asset. The starting value of 1 matches neither of the
// levels expected below (-40 and -80), so a lookup that leaves it untouched cannot pass for a
// correct reading.
float MixerValue(const std::string& parameter) {
    float value = 1.0f;
    EXPECT_TRUE(engine::Resources::Load<engine::AudioMixer>("Audio/GameMixer")->GetFloat(parameter, value));
    return value;
}

// Finds a slider by the name of its direct parent, the row, because the row's name is what tells
// the two sliders apart. The first match wins, and null means no such row.
engine::Slider* RowSlider(engine::GameObject& panel, const std::string& row) {
    for (engine::Slider* slider : panel.GetComponentsInChildren<engine::Slider>(true)) {
        const engine::Transform* parent = slider->GetTransform().Parent();
        if (parent != nullptr && parent->GetGameObject().Name() == row) {
            return slider;
        }
    }
    return nullptr;
}

class SettingsPanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running at the same time out of each other's saves.
        // Clearing the directory here as well as in TearDown covers leftovers of a run that died,
        // which would spoil the "first run" expectations.
        _dataDir = std::filesystem::temp_directory_path() / ("peakrun-settings-" + std::to_string(::getpid()));
        std::filesystem::remove_all(_dataDir);
    }
    void TearDown() override { std::filesystem::remove_all(_dataDir); }

    // Boots into the lobby and opens the panel there, as the lobby's settings button does.
    engine::GameObject* OpenPanel(GameHarness& game) {
        // EXPECT is used because gtest's ASSERT macros need a function returning void. A missing
        // template therefore becomes a null result, which the callers assert on.
        EXPECT_TRUE(game.Boot());
        EXPECT_TRUE(game.RunUntilPlaying());
        auto panelTemplate = engine::Resources::Load<engine::ObjectTemplate>("UI/SettingsPanel");
        EXPECT_NE(panelTemplate, nullptr);
        engine::GameObject* panel = panelTemplate ? engine::Object::Instantiate(*panelTemplate) : nullptr;
        game.RunFrames(2);
        return panel;
    }

    // Two harnesses built within one test get the same directory, which is how the second one sees
    // what the first one saved.
    GameHarnessOptions Options() const {
        GameHarnessOptions options;
        options.DataDir = _dataDir.string();
        return options;
    }

    std::filesystem::path _dataDir;
};

TEST_F(SettingsPanelTest, SlidersShowTheSavedVolumesMoveTheMixerAndAreRememberedAcrossRuns) {
    {
        // The enclosing block ends this game before the second is built, so the second has to take
        // its volumes from the data directory.
        GameHarness game(Options());
        engine::GameObject* panel = OpenPanel(game);
        ASSERT_NE(panel, nullptr);
        engine::Slider* music = RowSlider(*panel, "MusicVolume");
        engine::Slider* sound = RowSlider(*panel, "SoundVolume");
        ASSERT_NE(music, nullptr);
        ASSERT_NE(sound, nullptr);
        // First run: both at 1 (0 dB) and written back.
        EXPECT_EQ(music->Value(), 1.0f);
        // The -1 differs from the expected 1, so getting it back for an entry that was not written
        // fails the check.
        EXPECT_EQ(game::SaveLoadSystem::SettingValue(game::SettingType::Music, -1.0f), 1.0f);
        EXPECT_EQ(game::SaveLoadSystem::SettingValue(game::SettingType::Sound, -1.0f), 1.0f);

        music->SetValue(0.5f);
        sound->SetValue(0.0f);
        // The points checked here lie on a straight line in decibels, 80 * (v - 1): 1 gives 0, 0.5
        // gives -40 and 0 gives -80. A logarithmic curve would put 0.5 near -6 dB.
        EXPECT_FLOAT_EQ(MixerValue("MusicVolume"), -40.0f);
        EXPECT_FLOAT_EQ(MixerValue("SoundVolume"), -80.0f);
        // Closing the panel writes the store, although no integer was written since.
        panel->SetActive(false);
        // The dictionary is stored as two parallel arrays, where the key at index i belongs to the
        // value at index i.
        const nlohmann::json floats = nlohmann::json::parse(game.PrefsString("PlayerProgressLoader"))["FloatDictionary"];
        std::map<std::string, float> stored;
        for (std::size_t i = 0; i < floats["keys"].size(); ++i) {
            stored[floats["keys"][i].get<std::string>()] = floats["values"][i].get<float>();
        }
        EXPECT_EQ(stored["Music"], 0.5f);
        // The count has to come before the lookup: operator[] would insert a missing "Sound" as 0,
        // the very value expected on the next line.
        EXPECT_EQ(stored.count("Sound"), 1u);
        EXPECT_EQ(stored["Sound"], 0.0f);
        EXPECT_EQ(game.Log().ErrorCount(), 0u);
    }
    GameHarness second(Options());
    engine::GameObject* panel = OpenPanel(second);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(RowSlider(*panel, "MusicVolume")->Value(), 0.5f);
    EXPECT_EQ(RowSlider(*panel, "SoundVolume")->Value(), 0.0f);
    second.RunFrames(8);
    EXPECT_FLOAT_EQ(MixerValue("MusicVolume"), -40.0f) << "the lobby's setter applies the saved value too";
}

}  // namespace
