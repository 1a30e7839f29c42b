#pragma once
// Hero: the root component of the hero template. It ties the hero's mover, animator and camera rig
// together and moves the hero to a saved position or a save point.
//
// The mover (_heroMove: HeroMove), the animator (_heroAnimator: HeroAnimator) and the camera rig
// (_main: CameraOrbit) join this component with the hero's movement and camera. Until then a transfer
// to a point moves the hero's root transform, and the reset and camera switch have nothing to act on.

#include "StaticData/LevelStaticData.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace game {

class PlayerProgress;

class Hero : public engine::Behaviour {
public:
    // Raised after every transfer of the hero.
    engine::Event<>& HeroTransfered() { return _heroTransfered; }

    // Enables or disables the camera of the hero's camera rig (a cutscene shows its own camera).
    void SetActiveCamera(bool active);
    // Puts the hero back on its saved position (when the record belongs to the current level), resets
    // it, then raises HeroTransfered.
    void TransferHeroToSavedPosition(PlayerProgress& playerProgress);
    // Moves the hero to `point` (world position, Euler facing), resets it, then raises HeroTransfered.
    void TransferHeroToPoint(const LevelStaticData::Point& point);
    // Camera rig back to its start, mover enabled, animator restarted.
    void ResetHero();

    bool IsCameraActive() const { return _cameraActive; }

private:
    engine::Event<> _heroTransfered;
    bool _cameraActive = true;
};

}  // namespace game
