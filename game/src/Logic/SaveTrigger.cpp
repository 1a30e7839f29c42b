/*
 * Records the hero's arrival at a save point and hides points that were reached before. A touch
 * passes the position to the hero, requests a progress save, hides the object, then stores the
 * reached mark and the save point index. One frame after Start, a continued game reads that mark
 * back and hides the point again. Both paths first fetch the level number, because the mark's key
 * depends on it.
 */
#include "Logic/SaveTrigger.h"

#include <string>

#include "Audio/Core/SourceAudio.h"
#include "Data/GuidText.h"
#include "Hero/HeroMove.h"
#include "Infrastructure/Factory/IGameFactory.h"
#include "Infrastructure/Services/AllServices.h"
#include "Logic/GameInformation.h"
#include "Logic/SaveLoadSystem.h"
#include "Services/SaveLoad/ISaveLoadService.h"
#include "StaticData/LevelStaticData.h"
#include "engine/core/Debug.h"
#include "engine/core/Fields.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TypeRegistry.h"
#include "engine/prefs/PlayerPrefs.h"

namespace game {

std::string SaveTrigger::SaveId() const {
    // Id "ab" on level 3 gives "ab3", so the same id on two levels keeps separate marks. Valid
    // only once FetchLevelState() has set the level number.
    return _id + std::to_string(_currentLevelNumber);
}

bool SaveTrigger::IsTriggered() const {
    return engine::PlayerPrefs::GetInt(SaveId(), 0) == 1;
}

void SaveTrigger::GenerateId() {
    _id = NewGuidText();
}

void SaveTrigger::Start() {
    if (_id.empty()) {
        engine::Debug::LogError("SaveTrigger on '" + GetGameObject().Name() +
                                "': _id is empty, so its reached mark is shared with every other save point "
                                "without one");
    }
    StartCoroutine(HideIfReachedBefore());
}

engine::Routine SaveTrigger::HideIfReachedBefore() {
    co_await engine::NextFrame();
    FetchLevelState();
    // In a game that is not continued, old marks are ignored and the point stays active.
    if (GameInformation::GameContinue && IsTriggered()) {
        GetGameObject().SetActive(false);
    }
}

void SaveTrigger::FetchLevelState() {
    // The delayed routine and a touch both call this; whichever comes first does the lookup, and
    // its result is kept, null services included.
    if (_levelStateFetched) {
        return;
    }
    _levelStateFetched = true;
    _saveLoadService = AllServices::Container().Single<ISaveLoadService>();
    _gameFactory = AllServices::Container().Single<IGameFactory>();
    if (_gameFactory != nullptr && _gameFactory->CurrentLevel() != nullptr) {
        _currentLevelNumber = _gameFactory->CurrentLevel()->LevelNumber;
    } else {
        // A level scene opened without the game flow (a tool, a test of the scene alone): its build
        // index still names the level.
        _currentLevelNumber = engine::SceneManager::ActiveScene().BuildIndex() - 1;
    }
}

void SaveTrigger::OnTriggerEnter(engine::Collider& other) {
    HeroMove* hero = other.GetGameObject().GetComponent<HeroMove>();
    if (hero == nullptr) {
        return;
    }
    // A touch can come before the delayed routine has run.
    FetchLevelState();
    // A hero that may not trigger uses the point up without saving; a start trigger saves
    // regardless.
    if (!hero->CanTriggered() && !_startSaveTrigger) {
        GetGameObject().SetActive(false);
        return;
    }

    const engine::Transform& transform = GetTransform();
    hero->UpdateSavePosition(transform.Position(), transform.EulerAngles());
    engine::Debug::Log("Progress saved");
    if (_saveLoadService != nullptr) {
        _saveLoadService->SaveProgress();
    } else {
        engine::Debug::LogError("SaveTrigger on '" + GetGameObject().Name() +
                                "': no ISaveLoadService is registered; the progress record was not saved");
    }
    // Deactivating does not end this call, so the sound, the mark and the counters below are still
    // handled.
    GetGameObject().SetActive(false);
    if (SourceAudio* source = _source.Get()) {
        source->Play(_clip.Key());
    }
    // The mark goes to PlayerPrefs under the key IsTriggered() reads, while the death count and
    // index go through SaveLoadSystem.
    engine::PlayerPrefs::SetInt(SaveId(), 1);
    // Reset before the index is saved, so SavePointIndexChanged subscribers already read a death
    // count of 0.
    SaveLoadSystem::ResetDeathCount();
    SaveLoadSystem::SaveCurrentSavePointIndex(_index);
}

void SaveTrigger::Reflect(engine::Fields& fields) {
    fields.Field("_index", _index);
    fields.Field("_boxCollider", _boxCollider);
    fields.Field("_source", _source);
    fields.Field("_id", _id);
    fields.Field("_startSaveTrigger", _startSaveTrigger);
    fields.Field("_clip", _clip);
}

PEAKRUN_REGISTER_COMPONENT(SaveTrigger);

}  // namespace game
