#pragma once
// Collider: the base of every shape in the collision world (BoxCollider, SphereCollider,
// CapsuleCollider, CharacterController).
//
// Contract
// - While enabled on an object active in the hierarchy it is in the world, at its transform's pose
//   (position, rotation, lossy scale), offset by `center` in the object's local space; disabling it,
//   deactivating its object or destroying it takes it out.
// - Static: a collider with no Rigidbody on its object or above it is static level geometry. Static
//   and kinematic colliders alike follow their transform: a move made outside physics (a warp, a
//   script writing the transform) is seen at the next fixed step.
// - isTrigger: a trigger blocks nothing; instead, after each fixed step, it reports contacts with
//   OnTriggerEnter / OnTriggerStay / OnTriggerExit(Collider& other) to the components of both
//   objects. A pair is watched when one side is a trigger and at least one side is non-static (has a
//   Rigidbody, or is a character capsule), and the layers collide; colliders of one object or of one
//   Rigidbody never pair, and shapes that only touch are apart. Per step: Exit for pairs that
//   parted, then Enter for new pairs, then Stay for every pair in contact (a new pair gets Enter and
//   Stay in its first step). Only enabled components on objects that are active and not being
//   destroyed hear them.
// - Leaving the world while touching a trigger (disable, deactivate, destroy) sends that pair's Exit
//   at once, to whichever of the two objects can still hear it. A scene unload drops the unloading
//   scene's pairs without Exit (the level is gone; a kept object is not told it left it).
// - Changing a field through its setter reshapes the collider in the world at once.

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Vector3.h"
#include "engine/physics/Bounds.h"

namespace engine {

class Rigidbody;
class PhysicsWorld;
namespace detail {
struct ColliderBody;
struct ColliderShape;
}  // namespace detail

class Collider : public Behaviour {
public:
    ~Collider() override;

    bool IsTrigger() const { return _isTrigger; }
    void SetIsTrigger(bool isTrigger);
    // Offset of the shape from the object's origin, in its local space (metres before scaling).
    Vector3 Center() const { return _center; }
    void SetCenter(Vector3 center);

    // The Rigidbody on this object or the nearest one above it, or null.
    Rigidbody* AttachedRigidbody() const;
    // Level geometry: no Rigidbody and not a character controller.
    bool IsStatic() const;
    // World-space box around the shape at the pose the world last synced; a zero box at the
    // object's position while the collider is out of the world.
    Bounds GetBounds() const;
    // In the collision world now (enabled on an active object).
    bool IsInWorld() const { return _body != nullptr; }

    void Reflect(Fields& fields) override;

protected:
    Collider() = default;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // A setter changed the shape: rebuilds it in the world now.
    void ShapeChanged();
    // Lists `center` (for types that do not list isTrigger).
    void ReflectCenter(Fields& fields);
    // Called once at Awake: repairs field values from content that cannot make a shape (logged).
    virtual void CheckFields() {}
    // "<Type> on '<object>'" for log lines.
    std::string Describe() const;

private:
    friend class PhysicsWorld;
    friend class CharacterMover;
    // The shape in the collider's own terms; the world applies the transform.
    virtual void DescribeShape(detail::ColliderShape& shape) const = 0;

    detail::ColliderBody* _body = nullptr;  // owned by the world while in it
    bool _isTrigger = false;
    Vector3 _center;
};

}  // namespace engine
