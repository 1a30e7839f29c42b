/*
 * Two event handlers and a per-frame landing check all end in PlayOnce, which drops the request
 * when the source or the sound is unset. Awake subscribes to the hero's jump and to the boost
 * service's start, and OnDestroy takes both subscriptions back. The landing check keeps its own
 * air time, separate from HeroMove's, and compares it in the first grounded frame after a flight.
 */
#include "Hero/HeroSounds.h"

#include "Audio/Core/SourceAudio.h"
#include "Audio/Utils/AudioSourceAudioExtension.h"
#include "Hero/HeroMove.h"
#include "Infrastructure/Services/AllServices.h"
#include "Services/BoostService/IBoostService.h"
#include "engine/core/Debug.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/CharacterController.h"

namespace game {

void HeroSounds::Reflect(engine::Fields& fields) {
    fields.Field("_heroMove", _heroMove);
    fields.Field("_source", _source);
    fields.Field("_jumpSound", _jumpSound);
    fields.Field("_landSound", _landSound);
    fields.Field("_boostSound", _boostSound);
    fields.Field("_minAirTimeForLandSound", _minAirTimeForLandSound);
}

void HeroSounds::Awake() {
    if (_source.Get() == nullptr) {
        engine::Debug::LogError("HeroSounds on '" + GetGameObject().Name() +
                                "': _source is not set; the hero makes no sound");
    }
    if (HeroMove* move = _heroMove.Get()) {
        move->Jumped().Add(this, &HeroSounds::OnJumped);
        // Remembers that the subscription was made, so OnDestroy removes only what was added here.
        _listensToHero = true;
    } else {
        engine::Debug::LogError("HeroSounds on '" + GetGameObject().Name() +
                                "': _heroMove is not set; no jump or landing sounds");
    }
    _boostService = AllServices::Container().Single<IBoostService>();
    if (_boostService != nullptr) {
        _boostService->JumpBoostStarted().Add(this, &HeroSounds::OnJumpBoostStarted);
    }
}

void HeroSounds::OnDestroy() {
    if (HeroMove* move = _heroMove.Get(); move != nullptr && _listensToHero) {
        move->Jumped().Remove(this, &HeroSounds::OnJumped);
    }
    _listensToHero = false;
    if (_boostService != nullptr) {
        _boostService->JumpBoostStarted().Remove(this, &HeroSounds::OnJumpBoostStarted);
        _boostService = nullptr;
    }
}

void HeroSounds::LateUpdate() {
    HeroMove* move = _heroMove.Get();
    engine::CharacterController* controller = move != nullptr ? move->Controller() : nullptr;
    // While the controller is disabled the air time is frozen, neither counted nor reset, and goes
    // on from the same value afterwards.
    if (controller == nullptr || !controller->Enabled()) {
        return;
    }
    if (!controller->IsGrounded()) {
        _airTime += engine::Time::DeltaTime();
        return;
    }
    // With the default 0.25, a 0.2 s hop is silent and a 0.3 s one sounds. _hasStood is still
    // false at the very first contact, which keeps that one quiet however long the fall.
    if (_hasStood && _airTime >= _minAirTimeForLandSound) {
        PlayOnce(_landSound);
    }
    _hasStood = true;
    // Cleared only after the test above, which needs the length of the flight just ended.
    _airTime = 0.0f;
}

void HeroSounds::OnJumped() {
    PlayOnce(_jumpSound);
}

void HeroSounds::OnJumpBoostStarted(int /*seconds*/) {
    PlayOnce(_boostSound);
}

void HeroSounds::PlayOnce(const AudioDataProperty& sound) {
    SourceAudio* source = _source.Get();
    if (source != nullptr && sound.IsSet()) {
        AudioSourceAudioExtension::PlayOneShot(*source, sound);
    }
}

PEAKRUN_REGISTER_COMPONENT(HeroSounds);

}  // namespace game
