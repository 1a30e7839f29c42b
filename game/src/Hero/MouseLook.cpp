/*
 * Applies look input to the component's own transform once per LateUpdate, in one of three modes.
 * In the modes that pitch, the angle is accumulated in _rotationX and written as an absolute
 * value, while yaw is read back from the transform, so a yaw set by other code is kept and a pitch
 * set by other code is overwritten.
 */
#include "Hero/MouseLook.h"

#include "Infrastructure/Services/AllServices.h"
#include "Services/Input/IInputService.h"
#include "engine/core/Fields.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

namespace game {

void MouseLook::Reflect(engine::Fields& fields) {
    fields.Field("_rotationSpeed", _rotationSpeed);
    fields.Field("minimumVert", minimumVert);
    fields.Field("maximumVert", maximumVert);
    fields.Field("_axes", _axes);
    fields.Field("_mobileSensetivity", _mobileSensetivity);
}

void MouseLook::Awake() {
    // A service given through Construct before Awake is kept.
    if (_inputService == nullptr) {
        _inputService = AllServices::Container().Single<IInputService>();
    }
}

void MouseLook::LateUpdate() {
    if (engine::Time::TimeScale() == 0.0f || _inputService == nullptr) {
        return;
    }
    const engine::Vector2 look = _inputService->Look();
    engine::Transform& transform = GetTransform();
    switch (_axes) {
        case RotationAxes::MouseY: {
            // The stored pitch itself is clamped, so reversed input acts at once: from 40 with
            // look.y -5 and speed 2, 50 becomes 45.
            _rotationX = engine::Mathf::Clamp(_rotationX - look.y * _rotationSpeed, minimumVert, maximumVert);
            transform.SetLocalEulerAngles({_rotationX, transform.LocalEulerAngles().y, 0.0f});
            break;
        }
        case RotationAxes::MouseX:
            transform.Rotate(engine::Vector3(0.0f, look.x * _rotationSpeed, 0.0f), engine::Space::Self);
            break;
        case RotationAxes::MouseXAndY: {
            _rotationX = engine::Mathf::Clamp(_rotationX - look.y * _rotationSpeed, minimumVert, maximumVert);
            const float yaw = transform.LocalEulerAngles().y + look.x * _rotationSpeed;
            transform.SetLocalEulerAngles({_rotationX, yaw, 0.0f});
            break;
        }
    }
}

PEAKRUN_REGISTER_COMPONENT(MouseLook);

}  // namespace game
