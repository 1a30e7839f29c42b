/*
 * Adds focus handling and start logging to EngineAudioProvider through its hooks. UnFocus stores
 * the source position in _lastTime, Focus writes it back, and starting or stopping the clip zeroes
 * it, so that an old position is not applied to a new clip. Both touch the time only while
 * _beginPlaying is set.
 */
#include "Audio/Providers/StreamingAudioProvider.h"

#include <cstdio>

#include "Audio/Core/AudioManagement.h"
#include "engine/audio/AudioSource.h"

namespace game {
namespace {

std::string SecondsText(float seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(seconds));
    return text;
}

}  // namespace

void StreamingAudioProvider::BeforeFetch() {
    _engineSource->Stop();
    _engineSource->SetTime(0.0f);
}

void StreamingAudioProvider::AfterStart(const std::string& key) {
    _lastTime = 0.0f;
    AudioManagement::Log("Start play audio: " + key);
}

void StreamingAudioProvider::AfterOneShot(const std::string& key) {
    AudioManagement::Log("Start play audio: " + key);
}

void StreamingAudioProvider::Play() {
    if (!_clip) {
        _beginPlaying = false;
        return;
    }
    // A clip under watch is halted before the rewind, so the Play below begins a fresh pass from
    // 0.
    if (_beginPlaying) {
        _engineSource->Stop();
    }
    _engineSource->SetTime(0.0f);
    _engineSource->Play();
    _lastTime = 0.0f;
    _beginPlaying = true;
    AudioManagement::Log("Start play audio: " + _sourceAudio.CurrentKey);
}

void StreamingAudioProvider::Stop() {
    EngineAudioProvider::Stop();
    _engineSource->SetTime(0.0f);
    _lastTime = 0.0f;
}

void StreamingAudioProvider::UnFocus() {
    // The _isFocus test keeps a repeated UnFocus from overwriting the position stored by the
    // first.
    if (_isFocus && _beginPlaying) {
        _lastTime = _engineSource->Time();
        AudioManagement::Log(_sourceAudio.CurrentKey + "Set Last Time: " + SecondsText(_lastTime));
    }
    _isFocus = false;
}

void StreamingAudioProvider::Focus() {
    if (!_isFocus && _beginPlaying && _lastTime > 0.0f) {
        _engineSource->SetTime(_lastTime);
        AudioManagement::Log(_sourceAudio.CurrentKey + " Last Time: " + SecondsText(_lastTime));
    }
    _isFocus = true;
}

}  // namespace game
