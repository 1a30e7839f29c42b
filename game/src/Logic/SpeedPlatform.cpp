/*
 * Pushes the hero from OnHero, which the inherited trigger listening set up in Awake calls.
 */
#include "Logic/SpeedPlatform.h"

#include "engine/core/Fields.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/CharacterController.h"

namespace game {

void SpeedPlatform::Awake() {
    ListenToTrigger("the strip does not push the hero");
}

void SpeedPlatform::Start() {
    // Gives Direction() a value before the first contact; OnHero replaces z before it pushes.
    _direction = engine::Vector3(0.0f, 0.0f, _speed * engine::Time::DeltaTime());
}

void SpeedPlatform::OnHero(engine::CharacterController& controller) {
    // With _speed 10 and a 0.02 s step the push is 0.2 m.
    _direction.z = _speed * engine::Time::FixedDeltaTime();
    controller.Move(GetTransform().TransformDirection(_direction));
}

void SpeedPlatform::Reflect(engine::Fields& fields) {
    fields.Field("_trigger", _trigger);
    fields.Field("_speed", _speed);
}

PEAKRUN_REGISTER_COMPONENT(SpeedPlatform);

}  // namespace game
