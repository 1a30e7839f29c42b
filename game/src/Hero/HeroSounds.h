#pragma once
// HeroSounds: the hero's own sounds, played once each on _source over whatever it plays:
//   - _jumpSound when a jump starts (HeroMove::Jumped);
//   - _landSound when the controller touches ground again after at least _minAirTimeForLandSound
//     seconds of game time off it (read after all movement, in LateUpdate), so walking over steps,
//     standing or riding a platform stay quiet, and the drop onto the course when the hero is first
//     placed makes no sound;
//   - _boostSound when a jump boost starts (IBoostService::JumpBoostStarted).
// The source belongs to the mixer's Sound group. An unset sound field is silence.
// Fields: "_heroMove" (HeroMove), "_source" (SourceAudio), "_jumpSound", "_landSound", "_boostSound"
// (AudioDataProperty), "_minAirTimeForLandSound" (seconds).

#include "Audio/Core/AudioDataProperty.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class HeroMove;
class IBoostService;
class SourceAudio;

class HeroSounds : public engine::Behaviour {
public:
    // Game time the hero has been off the ground so far (0 while standing).
    float AirTime() const { return _airTime; }

    void Reflect(engine::Fields& fields) override;

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void OnJumped();
    void OnJumpBoostStarted(int seconds);
    void PlayOnce(const AudioDataProperty& sound);

    engine::Ref<HeroMove> _heroMove;
    engine::Ref<SourceAudio> _source;
    AudioDataProperty _jumpSound;
    AudioDataProperty _landSound;
    AudioDataProperty _boostSound;
    float _minAirTimeForLandSound = 0.25f;

    IBoostService* _boostService = nullptr;
    bool _listensToHero = false;
    float _airTime = 0.0f;
    bool _hasStood = false;
};

}  // namespace game
