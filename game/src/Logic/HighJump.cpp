/*
 * Offers a boost once when the hero touches the pad: Awake fetches the service and subscribes, and
 * OnHero opens the offer and removes the pad.
 */
#include "Logic/HighJump.h"

#include "Infrastructure/Services/AllServices.h"
#include "Services/BoostService/IBoostService.h"
#include "engine/core/Debug.h"
#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"

namespace game {

void HighJump::Awake() {
    _boostService = AllServices::Container().Single<IBoostService>();
    ListenToTrigger("the pad never offers the boost");
}

void HighJump::OnHero(engine::CharacterController& /*controller*/) {
    if (_boostService != nullptr) {
        _boostService->ShowNotificationPanel();
    } else {
        engine::Debug::LogError("HighJump on '" + GetGameObject().Name() +
                                "': no IBoostService is registered; the boost offer cannot open");
    }
    // Reached from both branches, so the pad is used up even when the offer could not open.
    GetGameObject().SetActive(false);
}

void HighJump::Reflect(engine::Fields& fields) {
    fields.Field("_trigger", _trigger);
}

PEAKRUN_REGISTER_COMPONENT(HighJump);

}  // namespace game
