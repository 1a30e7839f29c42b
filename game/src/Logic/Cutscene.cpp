/*
 * Decides one frame after Start whether the cutscene may be shown, then leaves the showing to the
 * manager. That decision sits in _canShow, which starts false, so a Show call that comes too early
 * does nothing. The level number fixed in the same step is part of the stored mark's key, so it
 * has to be known before the mark is read or written.
 */
#include "Logic/Cutscene.h"

#include "Data/GuidText.h"
#include "Infrastructure/Factory/IGameFactory.h"
#include "Infrastructure/Services/AllServices.h"
#include "Logic/CutsceneManager.h"
#include "Logic/GameInformation.h"
#include "StaticData/LevelStaticData.h"
#include "engine/anim/TimelinePlayer.h"
#include "engine/core/Debug.h"
#include "engine/core/Fields.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TypeRegistry.h"
#include "engine/prefs/PlayerPrefs.h"

namespace game {

void Cutscene::Reflect(engine::Fields& fields) {
    fields.Field("_cutscene", _cutscene);
    fields.Field("_playOnStart", _playOnStart);
    fields.Field("_id", _id);
}

// An _id of "intro" on level 3 gives "intro3".
std::string Cutscene::SaveId() const {
    return _id + std::to_string(_currentLevelNumber);
}

bool Cutscene::IsTriggered() const {
    return engine::PlayerPrefs::GetInt(SaveId(), 0) == 1;
}

void Cutscene::GenerateId() {
    _id = NewGuidText();
}

void Cutscene::Start() {
    // A play-on-start cutscene is exempt because its start-up path stores no mark.
    if (_id.empty() && !_playOnStart) {
        engine::Debug::LogError("Cutscene on '" + GetGameObject().Name() +
                                "': _id is empty, so its shown mark is shared with every other cutscene without one");
    }
    StartCoroutine(StartAfterLevelLoad());
}

engine::Routine Cutscene::StartAfterLevelLoad() {
    co_await engine::NextFrame();
    _gameFactory = AllServices::Container().Single<IGameFactory>();
    if (_gameFactory != nullptr && _gameFactory->CurrentLevel() != nullptr) {
        _currentLevelNumber = _gameFactory->CurrentLevel()->LevelNumber;
    } else {
        // Without a current level the number comes from the scene: build index 2 is level 1.
        _currentLevelNumber = engine::SceneManager::ActiveScene().BuildIndex() - 1;
    }
    if (GameInformation::GameContinue) {
        _canShow = !IsTriggered();
        if (!_canShow) {
            co_return;
        }
    } else {
        // The stored mark is not read here, so one left by an earlier run does not hold the
        // cutscene back.
        _canShow = true;
    }
    // Must come before IsPlayable, which fails while the manager reference is empty.
    _cutsceneManager = CutsceneManager::Instance();
    if (_playOnStart) {
        if (CutsceneManager* manager = _cutsceneManager.Get(); manager != nullptr && IsPlayable()) {
            manager->ShowAfterStart(*_cutscene.Get());
        }
    }
}

// Both paths to the manager call this first, since they dereference the player and the manager
// without a check of their own.
bool Cutscene::IsPlayable() {
    engine::TimelinePlayer* player = _cutscene.Get();
    if (player == nullptr) {
        engine::Debug::LogError("Cutscene on '" + GetGameObject().Name() + "': _cutscene is not set; it is skipped");
        return false;
    }
    if (_cutsceneManager.Get() == nullptr) {
        engine::Debug::LogError("Cutscene on '" + GetGameObject().Name() +
                                "': the level has no CutsceneManager; it is skipped");
        return false;
    }
    return player->CheckPlayable();
}

void Cutscene::Show() {
    if (!_canShow) {
        return;
    }
    if (!IsPlayable()) {
        return;
    }
    _cutsceneManager.Get()->Show(*_cutscene.Get());
    // Reached only after the playable check, so a skipped cutscene stays unmarked and can still be
    // shown on a later load.
    engine::PlayerPrefs::SetInt(SaveId(), 1);
}

PEAKRUN_REGISTER_COMPONENT(Cutscene);

}  // namespace game
