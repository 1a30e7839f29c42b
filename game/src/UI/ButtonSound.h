#pragma once
// ButtonSound: the click every UI button makes. While it lives it listens to the presses of all
// buttons (engine::Button::Pressed, raised after a button's own action) and plays _clickSound once
// on _source for each, over whatever that source plays, so quick presses never cut each other off.
// One lives for the whole run, beside the background music in the start-up scene; its source goes
// to the mixer's Sound group, so the sound volume setting governs it.
// Fields: "_source" (SourceAudio), "_clickSound" (AudioDataProperty; unset: silent).

#include "Audio/Core/AudioDataProperty.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
}

namespace game {

class SourceAudio;

class ButtonSound : public engine::Behaviour {
public:
    void Reflect(engine::Fields& fields) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnButtonPressed(engine::Button& button);

    engine::Ref<SourceAudio> _source;
    AudioDataProperty _clickSound;
    bool _listening = false;
};

}  // namespace game
