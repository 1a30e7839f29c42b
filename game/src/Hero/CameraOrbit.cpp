/*
 * Places the camera rig around its target from the angles kept in _rotation. Those angles, not the
 * rig's transform, are the lasting state: LateUpdate adds the look input to them and derives the
 * whole pose anew. GoToStartPosition therefore has to rewrite them along with the transform, or
 * the next frame would undo the reset.
 */
#include "Hero/CameraOrbit.h"

#include "Infrastructure/Services/AllServices.h"
#include "Services/Input/IInputService.h"
#include "engine/core/Debug.h"
#include "engine/core/Fields.h"
#include "engine/core/Mathf.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"

namespace game {

void CameraOrbit::Reflect(engine::Fields& fields) {
    fields.Field("_target", _target);
    fields.Field("_startPosition", _startPosition);
    fields.Field("_rotationSpeed", _rotationSpeed);
    fields.Field("_offset", _offset);
    fields.Field("_xClamped", _xClamped);
    fields.Field("_collisionLayers", _collisionLayers);
    fields.Field("_camera", _camera);
}

engine::Camera* CameraOrbit::Camera() const {
    return _camera.Get();
}

void CameraOrbit::Awake() {
    _input = AllServices::Container().Single<IInputService>();
    if (_target == nullptr) {
        engine::Debug::LogError("CameraOrbit on \"" + GetGameObject().Name() +
                                "\": _target is not set; the camera stays where it is");
    }
}

void CameraOrbit::Start() {
    GoToStartPosition();
}

void CameraOrbit::GoToStartPosition() {
    engine::Transform* start = _startPosition.Get();
    if (start == nullptr) {
        return;
    }
    engine::Transform& rig = GetTransform();
    rig.SetPositionAndRotation(start->Position(), start->Rotation());
    _rotation = rig.EulerAngles();
    // Euler angles come back in 0..360; the pitch limits are -70..70, and 350 means -10, not 70.
    if (_rotation.x > 180.0f) {
        _rotation.x -= 360.0f;
    }
}

void CameraOrbit::GetCurrentOffset() {
    if (engine::Transform* target = _target.Get()) {
        // This is a world-space difference with no rotation taken out, so it is the offset that
        // belongs to orbit angles of zero.
        _offset = target->Position() - GetTransform().Position();
    }
}

void CameraOrbit::LateUpdate() {
    if (engine::Time::TimeScale() == 0.0f) {
        return;
    }
    engine::Transform* target = _target.Get();
    if (target == nullptr) {
        return;
    }
    const engine::Vector2 look = _input != nullptr ? _input->Look() : engine::Vector2();
    // Look is not scaled by frame time: a look of 0.2 at a speed of 5 turns the rig by one degree,
    // however long the frame was.
    _rotation.y += look.x * _rotationSpeed;
    // Positive look.y lowers the pitch. From -68, a look.y of 1 at a speed of 5 asks for -73 and
    // is held at -70 with the default limits.
    _rotation.x = engine::Mathf::Clamp(_rotation.x - look.y * _rotationSpeed, _xClamped.x, _xClamped.y);

    const engine::Quaternion orbit = engine::Quaternion::Euler(_rotation);
    const engine::Vector3 targetPosition = target->Position();
    const engine::Vector3 desired = targetPosition - orbit * _offset;
    const engine::Vector3 toDesired = desired - targetPosition;

    engine::Vector3 position = desired;
    engine::RaycastHit hit;
    if (engine::Physics::Raycast(targetPosition, toDesired, toDesired.Magnitude() + ObstacleReach,
                                 _collisionLayers, hit)) {
        position = hit.Point;
    }
    engine::Transform& rig = GetTransform();
    rig.SetPosition(position);
    // With the rig exactly on the target there is no direction to look along, so the previous
    // rotation stays.
    if ((targetPosition - position).SqrMagnitude() > 0.0f) {
        rig.LookAt(targetPosition, engine::Vector3::Up());
    }
}

PEAKRUN_REGISTER_COMPONENT(CameraOrbit);

}  // namespace game
