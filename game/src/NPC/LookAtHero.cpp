/*
 * Holds the main camera's transform from Awake and aims at its current position each LateUpdate,
 * so a moving camera is followed.
 */
#include "NPC/LookAtHero.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"

namespace game {

void LookAtHero::Awake() {
    if (engine::Camera* camera = engine::Camera::Main()) {
        _target = &camera->GetTransform();
    }
}

void LookAtHero::LateUpdate() {
    if (const engine::Transform* target = _target.Get()) {
        GetTransform().LookAt(target->Position());
    }
}

PEAKRUN_REGISTER_COMPONENT(LookAtHero);

}  // namespace game
