#pragma once
// Gem: a gem on the course, collected once in the whole life of the saved game. When created it asks
// the save whether its _id was collected ("IsGemAddedKey" + id); if so it hides itself for good,
// otherwise it waits for the hero. On pick-up it adds one gem to the balance with its id
// (SaveLoadSystem::AddGems, which the HUD's flying icon and the counters follow), sends a little
// burst of sparkles, moves its sound source out from under itself so the sound outlives it, plays
// the pick-up sound and hides. Gems are marked by id alone, not by level.

#include <string>

#include "Audio/Core/AudioDataProperty.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class CharacterController;
}

namespace game {

class CharacterControllerEnterTrigger;
class SourceAudio;

class Gem : public engine::Behaviour {
public:
    const std::string& Id() const { return _id; }
    bool IsGemAdded() const { return _isGemAdded; }
    // Gives the gem a new identity (a random GUID text); for level authoring only.
    void GenerateId();

    void Reflect(engine::Fields& fields) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnPickUp(engine::CharacterController& controller);

    engine::Ref<CharacterControllerEnterTrigger> _triggerEnter;
    std::string _id;
    engine::Ref<SourceAudio> _source;
    AudioDataProperty _getSound;
    AudioDataProperty _clip;
    bool _isGemAdded = false;
    bool _subscribed = false;
};

}  // namespace game
