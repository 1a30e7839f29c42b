#pragma once
// Hero: the root component of the hero template. It ties the hero's mover (_heroMove), animator
// (_heroAnimator) and camera rig (_main) together and moves the hero to a saved position or a point.
//
// The three references point into the same template. Each operation skips a part that is not set, so
// a bare hero (test templates) still transfers: without a mover a transfer to a point moves the
// root transform itself, and a transfer to the saved position moves nothing.

#include "StaticData/LevelStaticData.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace game {

class CameraOrbit;
class HeroAnimator;
class HeroMove;
class PlayerProgress;

class Hero : public engine::Behaviour {
public:
    // Raised after every transfer of the hero.
    engine::Event<>& HeroTransfered() { return _heroTransfered; }

    // Enables or disables the camera of the hero's camera rig (a cutscene shows its own camera).
    void SetActiveCamera(bool active);
    // Hands the record to the mover's LoadProgress (which moves the hero when the record belongs to
    // the current level), resets the hero, then raises HeroTransfered.
    void TransferHeroToSavedPosition(PlayerProgress& playerProgress);
    // Warps the hero to `point` (ground position, Euler facing), resets it, then raises HeroTransfered.
    void TransferHeroToPoint(const LevelStaticData::Point& point);
    // Camera rig back to its start pose, mover enabled, animator disabled and enabled again (which
    // restarts its state machine).
    void ResetHero();

    // The camera switch's last state (true until SetActiveCamera(false)).
    bool IsCameraActive() const { return _cameraActive; }

    CameraOrbit* Main() const;
    HeroMove* GetHeroMove() const;
    HeroAnimator* GetHeroAnimator() const;

    void Reflect(engine::Fields& fields) override;

private:
    void RaiseTransfered();

    engine::Ref<CameraOrbit> _main;
    engine::Ref<HeroMove> _heroMove;
    engine::Ref<HeroAnimator> _heroAnimator;
    engine::Event<> _heroTransfered;
    bool _cameraActive = true;
};

}  // namespace game
