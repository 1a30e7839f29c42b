#pragma once
// CameraOrbit: the hero's camera rig. It orbits _target at the fixed _offset, turned by the look input,
// with the pitch held within _xClamped and the camera pulled in front of obstacles on
// _collisionLayers so that they do not hide the hero.
//
// Every frame after all movement (LateUpdate), unless the time scale is 0:
//   yaw += look.x x _rotationSpeed (not wrapped); pitch = clamp(pitch - look.y x _rotationSpeed,
//   _xClamped.x, _xClamped.y); desired = target - rotation(pitch, yaw, roll) x _offset; a ray from
//   the target towards desired, |desired - target| + 0.4 long, puts the rig on the first obstacle it
//   meets (so an obstacle up to 0.4 behind the desired point pulls it in too), else at desired; then
//   the rig looks at the target with the world up.
// Units: degrees (_rotationSpeed is degrees per unit of look), metres. Lifecycle: Awake takes the
// input service from AllServices (not owned; the registry's lives for the whole run); Start and
// Hero::ResetHero put the rig back to its start pose.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace engine {
class Camera;
}

namespace game {

class IInputService;

class CameraOrbit : public engine::Behaviour {
public:
    // The extra ray length past the desired camera position.
    static constexpr float ObstacleReach = 0.4f;

    // The rig's camera (null when not set).
    engine::Camera* Camera() const;

    // The rig to the world pose of _startPosition; the orbit angles become that pose's Euler angles
    // (the pitch read as -180..180, so a start looking up is not taken for a pitch of 300-odd).
    void GoToStartPosition();
    // Authoring: _offset = target position - rig position, for a rig placed by hand.
    void GetCurrentOffset();

    // Replaces the input service taken at Awake (tests, tools).
    void Construct(IInputService* input) { _input = input; }

    engine::Vector3 Rotation() const { return _rotation; }
    void SetRotation(engine::Vector3 degrees) { _rotation = degrees; }
    engine::Vector3 Offset() const { return _offset; }
    void SetOffset(engine::Vector3 offset) { _offset = offset; }
    engine::Vector2 XClamped() const { return _xClamped; }
    float RotationSpeed() const { return _rotationSpeed; }
    int CollisionLayers() const { return _collisionLayers; }
    void SetCollisionLayers(int mask) { _collisionLayers = mask; }
    engine::Transform* Target() const { return _target.Get(); }
    void SetTarget(engine::Transform* target) { _target = target; }
    engine::Transform* StartPosition() const { return _startPosition.Get(); }

    void Reflect(engine::Fields& fields) override;

protected:
    void Awake() override;
    void Start() override;
    void LateUpdate() override;

private:
    engine::Ref<engine::Transform> _target;
    engine::Ref<engine::Transform> _startPosition;
    float _rotationSpeed = 5.0f;
    engine::Vector3 _offset;
    engine::Vector2 _xClamped = engine::Vector2(-70.0f, 70.0f);
    int _collisionLayers = 0;
    engine::Ref<engine::Camera> _camera;
    engine::Vector3 _rotation;
    IInputService* _input = nullptr;
};

}  // namespace game
