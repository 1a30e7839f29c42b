#pragma once
// SourceAudioHelper: plays a plain clip on an engine audio source when its scene starts (on its
// first frame, when _playOnAwake is set). _sourceAudio and _clip are kept for content and not used.

#include <memory>

#include "Audio/Core/AudioDataProperty.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioSource;
}

namespace game {

class SourceAudio;

class SourceAudioHelper : public engine::Behaviour {
public:
    void Reflect(engine::Fields& fields) override;

protected:
    void Start() override;

private:
    engine::Ref<SourceAudio> _sourceAudio;
    AudioDataProperty _clip;
    bool _playOnAwake = false;
    std::shared_ptr<engine::AudioClip> _sound;
    engine::Ref<engine::AudioSource> _source;
};

}  // namespace game
