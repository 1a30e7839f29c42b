/*
 * Switches its own object off at Start on mobile; nothing here switches it back on.
 */
#include "UI/DisableOnMobile.h"

#include "Logic/GameInformation.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

namespace game {

PEAKRUN_REGISTER_COMPONENT(DisableOnMobile);

void DisableOnMobile::Start() {
    if (GameInformation::IsMobile()) {
        GetGameObject().SetActive(false);
    }
}

}  // namespace game
