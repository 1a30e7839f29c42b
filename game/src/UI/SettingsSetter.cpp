/*
 * Turns 0..1 setting values into decibels and writes them to named mixer parameters. The static
 * functions serve SettingsPanel's slider changes as well as this component's own coroutine, so
 * both use the same scale.
 */
#include "UI/SettingsSetter.h"

#include <algorithm>

#include "Audio/Core/AudioManagement.h"
#include "Logic/SaveLoadSystem.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"

namespace game {

std::string SettingsSetter::ParameterName(SettingType type) {
    std::string name = VolumeTemplate;
    // Swaps the three characters "{0}" for the type's name. The template must contain them, since
    // replace throws when find returns npos.
    name.replace(name.find("{0}"), 3, SettingTypeName(type));
    return name;
}

float SettingsSetter::SliderToDecibels(float value) {
    constexpr float kSilent = -80.0f;
    // Written as a negation because NaN fails every comparison; a plain value < 0 test would let
    // it through.
    if (!(value >= 0.0f)) {
        return kSilent;  // below 0 (or not a number)
    }
    // For example, 0.25 gives -60 dB, and 1.5 is capped at 1 and gives 0 dB.
    return std::min(value, 1.0f) * 80.0f - 80.0f;
}

void SettingsSetter::SetMixerValue(SettingType type, float value, engine::AudioMixer* mixer) {
    if (mixer == nullptr) {
        AudioManagement::LogError("SettingsSetter: no audio mixer is set; the " + std::string(SettingTypeName(type)) +
                                  " volume is not applied");
        return;
    }
    const std::string parameter = ParameterName(type);
    if (!mixer->SetFloat(parameter, SliderToDecibels(value))) {
        AudioManagement::LogError("SettingsSetter: the audio mixer has no parameter \"" + parameter + "\"");
    }
}

void SettingsSetter::Start() {
    StartCoroutine(ApplySavedVolumes());
}

engine::Routine SettingsSetter::ApplySavedVolumes() {
    for (int frame = 0; frame < FramesBeforeApplying; ++frame) {
        co_await engine::NextFrame();
    }
    // Tested after the frame count, so the extra wait happens only when the store is still absent
    // by then.
    if (SaveLoadSystem::Data() == nullptr) {
        co_await engine::Until([] { return SaveLoadSystem::Data() != nullptr; });
    }
    for (SettingType type : {SettingType::Music, SettingType::Sound}) {
        SetMixerValue(type, SaveLoadSystem::SettingValue(type, 1.0f), _mixer.get());
    }
}

void SettingsSetter::Reflect(engine::Fields& fields) {
    fields.Field("_mixer", _mixer);
}

PEAKRUN_REGISTER_COMPONENT(SettingsSetter);

}  // namespace game
