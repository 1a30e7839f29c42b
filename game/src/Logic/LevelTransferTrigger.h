#pragma once
// LevelTransferTrigger: a plain level exit, and the base of the hazard (HitTrigger) and the finish
// (FinishTrigger).
//
// Contact: a collider whose object has an enabled HeroMove enters the volume. Then, in this order:
// BeforeTriggered(); the hero's mover is disabled (the hero stops moving and falling until
// Hero::ResetHero, so the trigger fires once per contact); n = NextSceneIndex(); with StayOnThisLevel()
// the game enters TransferToSavePointState (hero back to its last save point behind the curtain),
// otherwise LoadLevelState with build index n, or the lobby when the level of scene n (n - 1) is marked
// not opened; finally the exit's sound plays when a source is set.
//
// The plain exit goes to the next scene, or to the lobby from the last scene of the build, and changes
// no saved value.

#include "Audio/Core/AudioDataProperty.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics/BoxCollider.h"

namespace engine {
class AudioSource;
}

namespace game {

class IGameFactory;
class IGameStateMachine;

class LevelTransferTrigger : public engine::Behaviour {
public:
    // Whether the hero stays on this level (sent back to its save point) instead of a scene loading.
    virtual bool StayOnThisLevel() const { return false; }
    // The active scene's build index + 1, or the lobby (1) when that is past the last scene.
    virtual int NextSceneIndex() const;
    // Runs first when the trigger fires; the plain exit does nothing.
    virtual void BeforeTriggered() {}
    // The level a finished run leads to; 0 for the plain exit. Not used by the firing rule.
    virtual int NextLevelNumber() const { return 0; }

    void OnTriggerEnter(engine::Collider& other) override;
    void Reflect(engine::Fields& fields) override;

protected:
    void Awake() override;
    // The current level description's LevelNumber; the active build index - 1 without one.
    int CurrentLevelNumber() const;

private:
    engine::Ref<engine::BoxCollider> _boxCollider;
    // Plays its own clip when the trigger fires (the exit's, the finish's or the hazard's sound).
    engine::Ref<engine::AudioSource> _source;
    // The sound's catalogue entry, for authoring; the source's own clip is what plays.
    AudioDataProperty _clip;

    IGameStateMachine* _stateMachine = nullptr;
    IGameFactory* _gameFactory = nullptr;
};

}  // namespace game
