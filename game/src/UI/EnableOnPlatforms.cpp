/*
 * Activates its own object in Awake, without testing the platform.
 */
#include "UI/EnableOnPlatforms.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

namespace game {

PEAKRUN_REGISTER_COMPONENT(EnableOnPlatforms);

void EnableOnPlatforms::Awake() {
    GetGameObject().SetActive(true);
}

}  // namespace game
