#include "UI/DisableOnDesktop.h"

#include "Logic/GameInformation.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

namespace game {

PEAKRUN_REGISTER_COMPONENT(DisableOnDesktop);

void DisableOnDesktop::Awake() {
    // At creation rather than on the first frame, so no touch control shows or takes input for a frame.
    if (!GameInformation::IsMobile()) {
        GetGameObject().SetActive(false);
    }
}

}  // namespace game
