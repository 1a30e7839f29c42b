/*
 * Carries out hero transfers in a fixed order: the body is placed, ResetHero brings the parts back
 * to their starting state, and only then are subscribers told, so they see the finished result.
 * The reset reads the camera's start pose at that moment, so a pose that hangs under the hero is
 * right only once the body has moved.
 */
#include "Hero/Hero.h"

#include "Data/DataExtensions.h"
#include "Hero/CameraOrbit.h"
#include "Hero/HeroAnimator.h"
#include "Hero/HeroMove.h"
#include "engine/anim/Animator.h"
#include "engine/core/Fields.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"

namespace game {

void Hero::Reflect(engine::Fields& fields) {
    fields.Field("_main", _main);
    fields.Field("_heroMove", _heroMove);
    fields.Field("_heroAnimator", _heroAnimator);
}

CameraOrbit* Hero::Main() const {
    return _main.Get();
}

HeroMove* Hero::GetHeroMove() const {
    return _heroMove.Get();
}

HeroAnimator* Hero::GetHeroAnimator() const {
    return _heroAnimator.Get();
}

void Hero::SetActiveCamera(bool active) {
    // The flag is stored even when there is no rig or camera, so IsCameraActive reports what was
    // last asked for.
    _cameraActive = active;
    if (CameraOrbit* rig = _main.Get()) {
        if (engine::Camera* camera = rig->Camera()) {
            camera->SetEnabled(active);
        }
    }
}

void Hero::TransferHeroToSavedPosition(PlayerProgress& playerProgress) {
    if (HeroMove* heroMove = _heroMove.Get()) {
        // The mover may leave the hero where it is, for instance when the record belongs to
        // another level; the reset and the event follow all the same.
        heroMove->LoadProgress(playerProgress);
    }
    ResetHero();
    RaiseTransfered();
}

void Hero::TransferHeroToPoint(const LevelStaticData::Point& point) {
    if (HeroMove* heroMove = _heroMove.Get()) {
        // Warp adds the controller's height to the ground position, while the branch without a
        // mover puts the root exactly on the point.
        heroMove->Warp(DataExtensions::AsVectorData(point.Position),
                       DataExtensions::AsVectorData(point.Rotation));
    } else {
        GetTransform().SetPositionAndRotation(point.Position, engine::Quaternion::Euler(point.Rotation));
    }
    ResetHero();
    RaiseTransfered();
}

void Hero::ResetHero() {
    if (CameraOrbit* rig = _main.Get()) {
        rig->GoToStartPosition();
    }
    if (HeroMove* heroMove = _heroMove.Get()) {
        heroMove->SetEnabled(true);
    }
    if (HeroAnimator* heroAnimator = _heroAnimator.Get()) {
        heroAnimator->SetEnabled(false);
        heroAnimator->SetEnabled(true);
        // The state machine lives in the engine's Animator that HeroAnimator feeds: restarting it is
        // what the player sees (an enable runs the machine from its default state).
        if (engine::Animator* animator = heroAnimator->GetAnimator()) {
            animator->SetEnabled(false);
            animator->SetEnabled(true);
        }
    }
}

void Hero::RaiseTransfered() {
    if (_heroTransfered.HasSubscribers()) {
        _heroTransfered.Invoke();
    }
}

PEAKRUN_REGISTER_COMPONENT(Hero);

}  // namespace game
