#include "Hero/Hero.h"

#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

namespace game {

void Hero::SetActiveCamera(bool active) {
    // CameraOrbit's camera is switched here; the flag is what there is to switch before it exists.
    _cameraActive = active;
}

void Hero::TransferHeroToSavedPosition(PlayerProgress& /*playerProgress*/) {
    // HeroMove::LoadProgress places the hero from the record when it belongs to the current level.
    ResetHero();
    if (_heroTransfered.HasSubscribers()) {
        _heroTransfered.Invoke();
    }
}

void Hero::TransferHeroToPoint(const LevelStaticData::Point& point) {
    // HeroMove::Warp moves the character controller with the hero; without a mover the root moves.
    GetTransform().SetPositionAndRotation(point.Position, engine::Quaternion::Euler(point.Rotation));
    ResetHero();
    if (_heroTransfered.HasSubscribers()) {
        _heroTransfered.Invoke();
    }
}

void Hero::ResetHero() {
    // CameraOrbit::ResetPosition, HeroMove enabled, HeroAnimator disabled and enabled again.
}

PEAKRUN_REGISTER_COMPONENT(Hero);

}  // namespace game
