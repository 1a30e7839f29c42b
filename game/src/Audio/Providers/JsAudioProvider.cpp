/*
 * Resolves a key to a file path through AudioManagement and keeps it for the page, while calls it
 * cannot honour only leave a log line.
 */
#include "Audio/Providers/JsAudioProvider.h"

#include <algorithm>

#include "Audio/Core/AudioManagement.h"
#include "Data/GuidText.h"
#include "engine/core/GameObject.h"

namespace game {

JsAudioProvider::JsAudioProvider(SourceAudio& sourceAudio) : _id(NewGuidText()), _sourceAudio(sourceAudio) {}

void JsAudioProvider::SetVolume(float volume) {
    // An out-of-range volume is pulled to the nearest bound: 1.5 is stored as 1.
    _volume = std::clamp(volume, 0.0f, 1.0f);
}

float JsAudioProvider::Pitch() const {
    AudioManagement::Log("JS Provider not support Pitch");
    return 1.0f;
}

void JsAudioProvider::SetPitch(float /*pitch*/) {
    AudioManagement::Log("JS Provider not support Pitch");
}

void JsAudioProvider::Play(const std::string& key) {
    if (key.empty()) {
        AudioManagement::LogError("key is empty, Source Audio PlaySound: " + _sourceAudio.GetGameObject().Name());
        return;
    }
    // With no AudioManagement instance the earlier path is kept, though the start is still logged.
    if (AudioManagement* management = AudioManagement::Instance()) {
        _lastClipPath = management->GetClipPath(key);
    }
    AudioManagement::Log("Start play audio: " + key);
}

void JsAudioProvider::PlayOneShot(const std::string& /*key*/) {
    AudioManagement::Log("JS Provider not support play one shot");
}

}  // namespace game
