#pragma once
// BackgroundMusic: moves the music through a list of tracks on one SourceAudio, remembering across
// runs where it got to.
//
// On its first frame (once the save store has loaded, in the start-up scene) it takes the saved last
// music index, advances it once and plays; every track
// start plays the track at the current position, advances the position (wrapping) and saves it; the
// source's OnFinished starts the next track. So a run that ends during track k begins the next run
// with track k + 2. An empty list plays nothing and leaves the saved index alone.

#include <vector>

#include "Audio/Core/AudioDataProperty.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace game {

class SourceAudio;

class BackgroundMusic : public engine::Behaviour {
public:
    void PlayRandomMusic();
    void IncreaseMusicIndex();
    int CurrentMusicIndex() const { return _currentMusicIndex; }

    void Reflect(engine::Fields& fields) override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine StartMusic();

    std::vector<AudioDataProperty> _musicList;
    engine::Ref<SourceAudio> _source;
    int _currentMusicIndex = 0;
};

}  // namespace game
