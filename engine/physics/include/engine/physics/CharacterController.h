#pragma once
// CharacterController: an upright capsule moved by code, colliding and sliding at once.
//
// Shape: `height` end to end (at least 2 × radius) and `radius`, around `center` (an offset from the
// object's position, scaled by its lossy scale; the capsule never tilts with the object's rotation).
// The height scales with the Y scale, the radius with the larger of X and Z.
//
// Move(motion) contract (metres, world space):
// - Motions shorter than minMoveDistance do nothing (the last flags and grounded state stay).
// - The move runs in three passes: up (the rising part of motion), sideways (the horizontal part),
//   down (the falling part). Each sweeps the capsule, stops skinWidth off what it hits (measured
//   along that surface's normal, so a capsule held against a wall or in a corner rests still
//   whatever the length of the move) and slides the rest along the surface (along the crease
//   between two surfaces), up to 4 times.
// - Surfaces whose slope is within slopeLimit (degrees from flat) are walkable: the sideways pass
//   climbs them, the down pass stands on them. Steeper surfaces act as walls: the sideways pass
//   slides along them horizontally, the down pass slides down them.
// - Steps: when the sideways pass meets a wall while grounded and not rising, it tries again lifted
//   by stepOffset and keeps that try if it lands on walkable ground no more than stepOffset above
//   the ground it started on.
// - The round bottom resting on the edge of walkable ground (a platform's rim, a step being climbed)
//   stands on it, level, while the edge touches within 60 degrees of straight below and is no more
//   than stepOffset above the ground of the last Move; beyond that it slides off.
// - When the last Move was grounded and this one does not rise, the down pass probes a further
//   stepOffset (at least 2 × skinWidth) below and snaps onto walkable ground there, so walking
//   downhill, down stairs and on platforms stays grounded.
// - Afterwards it pushes the capsule out of anything it overlaps (a platform, a warp into a wall).
// - Returns, and keeps, the collision flags: Below for walkable ground, Above for a ceiling, Sides
//   for walls and slopes steeper than the limit. IsGrounded() is "Below was touched in the last
//   Move". Velocity() is the last Move's displacement over Time::DeltaTime().
// - A Move that rises no further than the ground of the last Move has risen since (a lift carrying
//   the character up by its own climb) still stands on that ground: Below is kept. A Move that
//   rises more (a jump) leaves it.
// - A disabled controller (or one on an inactive object) is out of the world: Move does nothing and
//   returns None, other colliders and queries no longer meet it.
// Triggers and colliders on the controller's own object are never obstacles to it. Colliders on
// layers that do not collide with the controller's layer are not either.
//
// Platforms: at each fixed step, a controller whose last Move was grounded on a collider of a
// Rigidbody with carriesRiders that moved during the step (MovePosition / MoveRotation, or a script
// writing its transform) is carried with it: its position is moved by the platform's displacement
// and turned about the platform's pivot, and its facing turns with the platform's rotation about the
// vertical. Other moving colliders push a controller out of their way but do not carry it.

#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/physics/Collider.h"
#include "engine/physics/CollisionFlags.h"

namespace engine {

class CharacterController final : public Collider {
public:
    CollisionFlags Move(Vector3 motion);

    CollisionFlags GetCollisionFlags() const { return _flags; }
    bool IsGrounded() const { return HasFlags(_flags, CollisionFlags::Below); }
    Vector3 Velocity() const { return _velocity; }
    // The walkable collider touched below in the last Move, or null.
    Collider* GroundCollider() const { return _ground.Get(); }

    float Radius() const { return _radius; }
    void SetRadius(float radius);
    float Height() const { return _height; }
    void SetHeight(float height);
    float SkinWidth() const { return _skinWidth; }
    void SetSkinWidth(float skinWidth) { _skinWidth = skinWidth > 0.0f ? skinWidth : 0.0f; }
    float StepOffset() const { return _stepOffset; }
    void SetStepOffset(float stepOffset) { _stepOffset = stepOffset > 0.0f ? stepOffset : 0.0f; }
    // Degrees from flat, 0..90.
    float SlopeLimit() const { return _slopeLimit; }
    void SetSlopeLimit(float degrees);
    float MinMoveDistance() const { return _minMoveDistance; }
    void SetMinMoveDistance(float distance) { _minMoveDistance = distance > 0.0f ? distance : 0.0f; }

    void Reflect(Fields& fields) override;

protected:
    void CheckFields() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    friend class CharacterMover;
    void DescribeShape(detail::ColliderShape& shape) const override;

    float _radius = 0.5f;
    float _height = 2.0f;
    float _skinWidth = 0.08f;
    float _stepOffset = 0.3f;
    float _slopeLimit = 45.0f;
    float _minMoveDistance = 0.001f;

    CollisionFlags _flags = CollisionFlags::None;
    float _groundHeight = 0.0f;  // where the ground was touched in the last grounded Move
    float _groundBodyHeight = 0.0f;  // the height of that ground's body then, to see it rise since
    Vector3 _velocity;
    Ref<Collider> _ground;
};

}  // namespace engine
