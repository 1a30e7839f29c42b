#pragma once
// Rigidbody: makes the colliders on its object and below it non-static, so they may move every
// step and take part in trigger contacts as movers. There are no dynamics: a body moves only when
// told to, through MovePosition / MoveRotation or by writing its transform. `isKinematic` is kept
// for content and code that set it; both values behave the same.
//
// `carriesRiders` (off by default): character controllers standing on its colliders are carried
// at each fixed step as it moves and turns (see CharacterController.h). Off, riders are left to
// game code (a platform that moves its riders itself must leave it off, or they move twice).
//
// Contract
// - MovePosition / MoveRotation set a target that the next fixed step applies to the transform
//   (after FixedUpdate, before riders are carried and trigger contacts are gathered); a second call
//   before that step replaces the first.
// - Velocity() is the world displacement over the last fixed step divided by the step time, however
//   the body moved; AngularVelocity() is the rotation over that step as an axis × degrees per second.
//   Both read zero until the body has been through two steps.

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"

namespace engine {

class PhysicsWorld;

class Rigidbody final : public Component {
public:
    bool IsKinematic() const { return _isKinematic; }
    void SetIsKinematic(bool isKinematic) { _isKinematic = isKinematic; }
    bool CarriesRiders() const { return _carriesRiders; }
    void SetCarriesRiders(bool carries) { _carriesRiders = carries; }

    // The object's world pose now.
    Vector3 Position() const;
    Quaternion Rotation() const;
    void MovePosition(Vector3 position) { _targetPosition = position; }
    void MoveRotation(Quaternion rotation) { _targetRotation = rotation.Normalized(); }

    Vector3 Velocity() const { return _velocity; }
    Vector3 AngularVelocity() const { return _angularVelocity; }

    void Reflect(Fields& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;

    bool _isKinematic = true;
    bool _carriesRiders = false;
    std::optional<Vector3> _targetPosition;
    std::optional<Quaternion> _targetRotation;
    Vector3 _velocity;
    Vector3 _angularVelocity;
    bool _hasLastPose = false;
    Vector3 _lastPosition;
    Quaternion _lastRotation;
};

}  // namespace engine
