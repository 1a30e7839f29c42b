#include "Logic/HighJump.h"

#include "Infrastructure/Services/AllServices.h"
#include "Services/BoostService/IBoostService.h"
#include "engine/core/Debug.h"
#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"

namespace game {

void HighJump::Awake() {
    _boostService = AllServices::Container().Single<IBoostService>();
    if (CharacterControllerEnterTrigger* trigger = _trigger.Get()) {
        trigger->Enter().Add(this, &HighJump::OnEnter);
    } else {
        engine::Debug::LogError("HighJump on '" + GetGameObject().Name() +
                                "': _trigger is not set; the pad never offers the boost");
    }
}

void HighJump::OnDestroy() {
    if (CharacterControllerEnterTrigger* trigger = _trigger.Get()) {
        trigger->Enter().Remove(this, &HighJump::OnEnter);
    }
}

void HighJump::OnEnter(engine::CharacterController& /*controller*/) {
    if (_boostService != nullptr) {
        _boostService->ShowNotificationPanel();
    } else {
        engine::Debug::LogError("HighJump on '" + GetGameObject().Name() +
                                "': no IBoostService is registered; the boost offer cannot open");
    }
    GetGameObject().SetActive(false);
}

void HighJump::Reflect(engine::Fields& fields) {
    fields.Field("_trigger", _trigger);
}

PEAKRUN_REGISTER_COMPONENT(HighJump);

}  // namespace game
