#pragma once
// SaveTrigger: a save point. When the hero runs through its volume it records the hero's place on
// this level, so that deaths and restarts return the hero here, then it vanishes for the rest of the
// scene.
//
// Contact (a collider whose object has a HeroMove enters the volume):
//   - within the hero's no-trigger time after the level loaded (HeroMove::CanTriggered is false) a
//     save point that is not the level's start save point vanishes and saves nothing: the hero was
//     placed on it by the level load;
//   - otherwise, in this order: the hero's saved pose becomes this save point's world position and
//     Euler angles; "Progress saved" is logged; the progress is saved (ISaveLoadService); the object
//     is deactivated; the save sound plays when a source is set; the reached mark is stored; the death
//     count is reset; this save point's index becomes the current one.
// Level start: one frame after its first frame it reads the level number, and on a level played again
// (GameInformation::GameContinue) a save point already reached stays hidden.
//
// The reached mark is an int in engine::PlayerPrefs (not in the game's save store) under _id followed
// by the level number; 1 means reached. Nothing in the game clears it.

#include <string>

#include "Audio/Core/AudioDataProperty.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/physics/BoxCollider.h"

namespace game {

class IGameFactory;
class ISaveLoadService;
class SourceAudio;

class SaveTrigger : public engine::Behaviour {
public:
    // The preferences key of the reached mark: _id + the level number's decimal text.
    std::string SaveId() const;
    // The reached mark holds 1.
    bool IsTriggered() const;
    void SetIndex(int index) { _index = index; }
    // Gives the save point a new identity (a random GUID text); for level authoring only.
    void GenerateId();

    int Index() const { return _index; }
    const std::string& Id() const { return _id; }
    bool IsStartSaveTrigger() const { return _startSaveTrigger; }
    // 0 until the level-start routine (or the first contact) has read it.
    int CurrentLevelNumber() const { return _currentLevelNumber; }

    void OnTriggerEnter(engine::Collider& other) override;
    void Reflect(engine::Fields& fields) override;

protected:
    void Start() override;

private:
    engine::Routine HideIfReachedBefore();
    // Takes the services and the level number once; a contact before the level-start routine got to
    // it (the hero created on the start save point) takes them then.
    void FetchLevelState();

    int _index = 0;
    engine::Ref<engine::BoxCollider> _boxCollider;
    engine::Ref<SourceAudio> _source;
    std::string _id;
    bool _startSaveTrigger = false;
    AudioDataProperty _clip;

    ISaveLoadService* _saveLoadService = nullptr;
    IGameFactory* _gameFactory = nullptr;
    int _currentLevelNumber = 0;
    bool _levelStateFetched = false;
};

}  // namespace game
