#pragma once
// SettingsPanel: one volume row of the settings panel: a slider (0..1) for the music or the sound.
//
// On its first frame it reads the saved value (1 when none), puts it into the mixer, saves it back and
// sets the slider to it without that counting as a change; from then on every change of the slider
// goes into the mixer and the save. Float values reach the disk with the save store's next integer
// write, so when the row is switched off (the panel closes, the scene ends) after a change it asks the
// store to write itself: a volume set just before quitting is not lost.

#include <memory>

#include "Data/SettingType.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioMixer;
class Slider;
}  // namespace engine

namespace game {

class SettingsPanel : public engine::Behaviour {
public:
    void OnValueChanged(float sliderValue);

    void Reflect(engine::Fields& fields) override;

protected:
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    SettingType _type = SettingType::Music;
    std::shared_ptr<engine::AudioMixer> _mixer;
    engine::Ref<engine::Slider> _slider;
    engine::EventToken _listening = 0;
    bool _changedSinceSaved = false;
};

}  // namespace game
