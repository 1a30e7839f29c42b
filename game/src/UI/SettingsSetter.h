#pragma once
// SettingsSetter: puts the saved music and sound volumes into the audio mixer when a scene starts:
// six frames after its first frame (and not before the save store has loaded, in the start-up scene)
// it applies Music, then Sound (saved slider values, 1 when none), so mixer values set by other means
// in the first frames are overwritten.
//
// SetMixerValue maps a slider value to decibels, -80 below 0, else min(value, 1) × 80 - 80 (0 is
// silent, 0.5 is -40 dB, 1 and above 0 dB), and writes it to the mixer parameter "<Type>Volume".

#include <memory>
#include <string>

#include "Data/SettingType.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

namespace engine {
class AudioMixer;
}

namespace game {

class SettingsSetter : public engine::Behaviour {
public:
    static constexpr const char* VolumeTemplate = "{0}Volume";
    static constexpr int FramesBeforeApplying = 6;

    // The mixer parameter of a setting: "MusicVolume", "SoundVolume".
    static std::string ParameterName(SettingType type);
    static float SliderToDecibels(float value);
    static void SetMixerValue(SettingType type, float value, engine::AudioMixer* mixer);

    void Reflect(engine::Fields& fields) override;

protected:
    void Start() override;

private:
    engine::Routine ApplySavedVolumes();

    std::shared_ptr<engine::AudioMixer> _mixer;
};

}  // namespace game
