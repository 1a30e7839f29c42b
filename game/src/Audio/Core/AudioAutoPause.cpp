/*
 * Turns the application's focus reports into a pause and unpause of the audio listener. Awake
 * claims the shared instance, and OnEnable relies on that claim to decide whether to subscribe, so
 * Awake has to run first. The focus flag then makes the handlers act only on a change of state.
 */
#include "Audio/Core/AudioAutoPause.h"

#include "Audio/Core/AppFocusHandle.h"
#include "Audio/Core/AudioManagement.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

namespace game {

void AudioAutoPause::Awake() {
    if (_instance != nullptr) {
        engine::Object::Destroy(&GetGameObject());
        return;
    }
    _instance = this;
    engine::Object::DontDestroyOnLoad(&GetGameObject());
}

void AudioAutoPause::OnEnable() {
    if (_instance != this) {
        return;  // a second one, removing itself
    }
    AppFocusHandle::OnFocus.Add(this, &AudioAutoPause::OnFocus);
    AppFocusHandle::OnUnfocus.Add(this, &AudioAutoPause::OnUnfocus);
}

void AudioAutoPause::OnDisable() {
    AppFocusHandle::OnFocus.Remove(this, &AudioAutoPause::OnFocus);
    AppFocusHandle::OnUnfocus.Remove(this, &AudioAutoPause::OnUnfocus);
}

void AudioAutoPause::OnDestroy() {
    // A duplicate is destroyed too, and must not clear the pointer to the one still in charge.
    if (_instance == this) {
        _instance = nullptr;
    }
}

void AudioAutoPause::OnUnfocus() {
    if (_isFocused) {
        engine::AudioListener::SetPause(true);
        _isFocused = false;
        AudioManagement::Log("Pause Audio");
    }
}

void AudioAutoPause::OnFocus() {
    if (!_isFocused) {
        engine::AudioListener::SetPause(false);
        _isFocused = true;
        AudioManagement::Log("Unpause Audio");
    }
}

PEAKRUN_REGISTER_COMPONENT(AudioAutoPause);

}  // namespace game
