/*
 * Stores a changed volume and passes it unclamped to the engine listener.
 */
#include "Audio/Providers/WebAudio.h"

#include "engine/audio/AudioListener.h"

namespace game {

void WebAudio::SetVolume(float value) {
    if (value == _volume) {
        return;
    }
    _volume = value;
    engine::AudioListener::SetVolume(value);
}

}  // namespace game
