/*
 * Turns the hero's touch into a change of game state. The contact handler lets the virtual hooks
 * prepare and choose the destination, then enters either the save-point state or the level-loading
 * state. Awake must run first, because it looks up the two services that the other methods use
 * after a null check.
 */
#include "Logic/LevelTransferTrigger.h"

#include <string>

#include "Hero/HeroMove.h"
#include "Infrastructure/Factory/IGameFactory.h"
#include "Infrastructure/Services/AllServices.h"
#include "Infrastructure/States/IGameStateMachine.h"
#include "Infrastructure/States/LoadLevelState.h"
#include "Infrastructure/States/TransferToSavePointState.h"
#include "Logic/Constant.h"
#include "Logic/LoadLevelData.h"
#include "Logic/SaveLoadSystem.h"
#include "StaticData/LevelStaticData.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/core/Fields.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TypeRegistry.h"

namespace game {

void LevelTransferTrigger::Awake() {
    _stateMachine = AllServices::Container().Single<IGameStateMachine>();
    _gameFactory = AllServices::Container().Single<IGameFactory>();
}

int LevelTransferTrigger::NextSceneIndex() const {
    const int index = engine::SceneManager::ActiveScene().BuildIndex();
    // Build indices end at count - 1, so index + 1 exists only while index + 2 <= count. With 10
    // scenes, index 8 gives 9, while index 9 gives 11 > 10 and so the lobby.
    return index + 2 > engine::SceneManager::SceneCountInBuildSettings() ? Constant::LobbyBuildIndex
                                                                         : index + 1;
}

int LevelTransferTrigger::CurrentLevelNumber() const {
    if (_gameFactory != nullptr && _gameFactory->CurrentLevel() != nullptr) {
        return _gameFactory->CurrentLevel()->LevelNumber;
    }
    return engine::SceneManager::ActiveScene().BuildIndex() - 1;
}

void LevelTransferTrigger::OnTriggerEnter(engine::Collider& other) {
    HeroMove* hero = other.GetGameObject().GetComponent<HeroMove>();
    if (hero == nullptr || !hero->Enabled()) {
        return;
    }
    // Checked before anything is changed: returning here leaves the mover enabled, so the hero
    // isn't frozen with no transition to follow.
    if (_stateMachine == nullptr) {
        engine::Debug::LogError(std::string(TypeName()) + " on '" + GetGameObject().Name() +
                                "': no IGameStateMachine is registered; the hero's touch is ignored");
        return;
    }
    BeforeTriggered();
    hero->SetEnabled(false);
    // Read after BeforeTriggered(), so an override may still affect the destination there.
    const int next = NextSceneIndex();
    // Scene 5 holds level 4, so next = 5 looks up the mark of "4". A level without a mark is not
    // closed and loads normally.
    const bool closed = SaveLoadSystem::IsLevelClosed(std::to_string(next - 1));
    if (StayOnThisLevel()) {
        _stateMachine->Enter<TransferToSavePointState>();
    } else {
        _stateMachine->Enter<LoadLevelState, LoadLevelData>(
            LoadLevelData(closed ? Constant::LobbyBuildIndex : next));
    }
    if (engine::AudioSource* source = _source.Get()) {
        source->Play();
    }
}

void LevelTransferTrigger::Reflect(engine::Fields& fields) {
    fields.Field("_boxCollider", _boxCollider);
    fields.Field("_source", _source);
    fields.Field("_clip", _clip);
}

PEAKRUN_REGISTER_COMPONENT(LevelTransferTrigger);

}  // namespace game
