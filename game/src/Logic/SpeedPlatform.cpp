#include "Logic/SpeedPlatform.h"

#include "engine/core/Debug.h"
#include "engine/core/Fields.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/CharacterController.h"

namespace game {

void SpeedPlatform::Awake() {
    if (CharacterControllerStay* trigger = _trigger.Get()) {
        trigger->Stay().Add(this, &SpeedPlatform::OnStay);
    } else {
        engine::Debug::LogError("SpeedPlatform on '" + GetGameObject().Name() +
                                "': _trigger is not set; the strip does not push the hero");
    }
}

void SpeedPlatform::Start() {
    _direction = engine::Vector3(0.0f, 0.0f, _speed * engine::Time::DeltaTime());
}

void SpeedPlatform::OnDestroy() {
    if (CharacterControllerStay* trigger = _trigger.Get()) {
        trigger->Stay().Remove(this, &SpeedPlatform::OnStay);
    }
}

void SpeedPlatform::OnStay(engine::CharacterController& controller) {
    _direction.z = _speed * engine::Time::FixedDeltaTime();
    controller.Move(GetTransform().TransformDirection(_direction));
}

void SpeedPlatform::Reflect(engine::Fields& fields) {
    fields.Field("_trigger", _trigger);
    fields.Field("_speed", _speed);
}

PEAKRUN_REGISTER_COMPONENT(SpeedPlatform);

}  // namespace game
