#include "Audio/Core/SourceAudio.h"

#include "engine/core/TypeRegistry.h"

namespace game {

void SourceAudio::Play(const std::string& key) {
    _playRequests.push_back({key, false});
}

void SourceAudio::Play() {
    _playRequests.push_back({std::string(), false});
}

void SourceAudio::PlayOneShot(const std::string& key) {
    _playRequests.push_back({key, true});
}

PEAKRUN_REGISTER_COMPONENT(SourceAudio);

}  // namespace game
