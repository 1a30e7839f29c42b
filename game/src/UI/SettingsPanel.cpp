/*
 * Ties a slider to one volume setting. Start loads and applies the saved value before it
 * subscribes, each later change goes to the mixer and the save store, and OnDisable asks for a
 * write if anything changed.
 */
#include "UI/SettingsPanel.h"

#include "Logic/SaveLoadSystem.h"
#include "UI/SettingsSetter.h"
#include "Web/PlayerData.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Debug.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Slider.h"

namespace game {

void SettingsPanel::Start() {
    const float value = SaveLoadSystem::SettingValue(_type, 1.0f);
    SettingsSetter::SetMixerValue(_type, value, _mixer.get());
    SaveLoadSystem::SaveSettingValue(_type, value);
    engine::Slider* slider = _slider.Get();
    // Checked only after the mixer has been set, so the saved volume applies even without a
    // slider.
    if (slider == nullptr) {
        engine::Debug::LogError("SettingsPanel on '" + GetGameObject().Name() + "': _slider is not set");
        return;
    }
    slider->SetValueWithoutNotify(value);
    // The lambda captures this, so the token is kept for OnDestroy to remove the handler before
    // the component is gone.
    _listening = slider->OnValueChanged().Add([this](float changed) { OnValueChanged(changed); });
}

void SettingsPanel::OnValueChanged(float sliderValue) {
    SettingsSetter::SetMixerValue(_type, sliderValue, _mixer.get());
    SaveLoadSystem::SaveSettingValue(_type, sliderValue);
    _changedSinceSaved = true;
}

void SettingsPanel::OnDisable() {
    // A row that was not touched since the last request causes no write when its panel closes.
    if (!_changedSinceSaved) {
        return;
    }
    _changedSinceSaved = false;
    if (PlayerData* store = SaveLoadSystem::Data(); store != nullptr && store->Saver() != nullptr) {
        store->Saver()->Save(false);
    }
}

void SettingsPanel::OnDestroy() {
    // Token 0 means Start never subscribed, for example because the slider was missing then.
    if (engine::Slider* slider = _slider.Get(); slider != nullptr && _listening != 0) {
        slider->OnValueChanged().Remove(_listening);
    }
    _listening = 0;
}

void SettingsPanel::Reflect(engine::Fields& fields) {
    fields.Field("_type", _type);
    fields.Field("_mixer", _mixer);
    fields.Field("_slider", _slider);
}

PEAKRUN_REGISTER_COMPONENT(SettingsPanel);

}  // namespace game
