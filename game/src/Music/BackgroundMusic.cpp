#include "Music/BackgroundMusic.h"

#include "Audio/Core/SourceAudio.h"
#include "Logic/SaveLoadSystem.h"
#include "engine/core/Debug.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

namespace game {

void BackgroundMusic::Awake() {
    if (SourceAudio* source = _source.Get()) {
        source->OnFinished.Add(this, &BackgroundMusic::PlayRandomMusic);
    } else {
        engine::Debug::LogError("BackgroundMusic on '" + GetGameObject().Name() + "': _source is not set; no music plays");
    }
}

void BackgroundMusic::Start() {
    StartCoroutine(StartMusic());
}

engine::Routine BackgroundMusic::StartMusic() {
    // In the start-up scene the save store loads a few frames after this first frame; the saved
    // position is read (and written) only once it is there.
    if (SaveLoadSystem::Data() == nullptr) {
        co_await engine::Until([] { return SaveLoadSystem::Data() != nullptr; });
    }
    _currentMusicIndex = SaveLoadSystem::LastMusicIndex();
    IncreaseMusicIndex();
    PlayRandomMusic();
}

void BackgroundMusic::OnDestroy() {
    if (SourceAudio* source = _source.Get()) {
        source->OnFinished.Remove(this, &BackgroundMusic::PlayRandomMusic);
    }
}

void BackgroundMusic::PlayRandomMusic() {
    SourceAudio* source = _source.Get();
    if (_musicList.empty() || source == nullptr) {
        return;
    }
    // A saved index from a longer list of an older build still names a track of this one.
    if (_currentMusicIndex < 0 || static_cast<std::size_t>(_currentMusicIndex) >= _musicList.size()) {
        _currentMusicIndex = 0;
    }
    source->Play(_musicList[static_cast<std::size_t>(_currentMusicIndex)].Key());
    IncreaseMusicIndex();
    SaveLoadSystem::SaveLastMusicIndex(_currentMusicIndex);
}

void BackgroundMusic::IncreaseMusicIndex() {
    if (_musicList.empty()) {
        return;
    }
    _currentMusicIndex = (_currentMusicIndex + 1) % static_cast<int>(_musicList.size());
}

void BackgroundMusic::Reflect(engine::Fields& fields) {
    fields.Field("_musicList", _musicList);
    fields.Field("_source", _source);
}

PEAKRUN_REGISTER_COMPONENT(BackgroundMusic);

}  // namespace game
