/*
 * Plays a sound on button presses through one static event, with no subscription per button. Awake
 * subscribes only when a source is set, and _listening tells OnDestroy whether there is anything
 * to undo.
 */
#include "UI/ButtonSound.h"

#include "Audio/Core/SourceAudio.h"
#include "Audio/Utils/AudioSourceAudioExtension.h"
#include "engine/core/Debug.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"

namespace game {

void ButtonSound::Reflect(engine::Fields& fields) {
    fields.Field("_source", _source);
    fields.Field("_clickSound", _clickSound);
}

void ButtonSound::Awake() {
    // Without a source the object never subscribes, so the missing setting is logged once here and
    // not at each press.
    if (_source.Get() == nullptr) {
        engine::Debug::LogError("ButtonSound on '" + GetGameObject().Name() +
                                "': _source is not set; buttons click silently");
        return;
    }
    engine::Button::Pressed().Add(this, &ButtonSound::OnButtonPressed);
    _listening = true;
}

void ButtonSound::OnDestroy() {
    if (_listening) {
        engine::Button::Pressed().Remove(this, &ButtonSound::OnButtonPressed);
        _listening = false;
    }
}

void ButtonSound::OnButtonPressed(engine::Button& /*button*/) {
    // Looked up at each press, since the source may have gone after Awake checked it.
    SourceAudio* source = _source.Get();
    if (source != nullptr && _clickSound.IsSet()) {
        AudioSourceAudioExtension::PlayOneShot(*source, _clickSound);
    }
}

PEAKRUN_REGISTER_COMPONENT(ButtonSound);

}  // namespace game
