#pragma once
// ColliderBody (physics-private): one collider's presence in the Bullet world. Owned by the
// PhysicsWorld from the collider's OnEnable to its OnDisable; the collider points back at it.

#include <cstddef>
#include <cstdint>
#include <memory>

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/CollisionShapes/btCollisionShape.h>

#include "engine/core/Quaternion.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
class CharacterController;
class Collider;
class GameObject;
}  // namespace engine

namespace engine::detail {

// The world-space dimensions a shape was built with: rebuilt when they change.
struct ShapeDims {
    int Kind = -1;
    float A = 0, B = 0, C = 0;
    int Axis = 1;
    bool operator==(const ShapeDims&) const = default;
};

struct ColliderBody {
    Collider* Owner = nullptr;
    CharacterController* Controller = nullptr;  // the owner, when it is a character controller
    GameObject* Object = nullptr;               // the owner's object
    std::unique_ptr<btCollisionShape> Shape;
    // Controllers: the capsule grown by the skin width, which recovery pushes out of overlaps so
    // that a resting capsule keeps its skin gap. Built on first use for the skin it was built with.
    std::unique_ptr<btCollisionShape> SkinShape;
    float SkinShapeWidth = -1.0f;
    btCollisionObject Bullet;  // its user pointer is this body
    ShapeDims Dims;
    std::uint64_t Stamp = 0;      // the transform's ChainSerial when last synced
    std::uint64_t StepStamp = 0;  // the same at the end of the last fixed step
    std::uint64_t Id = 0;         // the owner's instance id: orders pairs and results
    std::size_t Index = 0;        // in the world's body list
    Ref<Rigidbody> Attached;      // the Rigidbody on the object or above it
    std::uint64_t AttachedId = 0;  // its instance id (0: none), for telling bodies apart cheaply
    bool Trigger = false;
    bool Static = true;  // no Rigidbody and no character controller

    // The object's world pose when last synced (valid while Stamp matches the transform).
    Vector3 SyncedPosition;
    Quaternion SyncedRotation;

    // The object's world pose at the end of the last fixed step, and how it moved since.
    bool HasStepPose = false;
    Vector3 StepPosition;
    Quaternion StepRotation;
    bool MovedThisStep = false;
    Vector3 PreviousPosition;
    Quaternion PreviousRotation;
};

inline ColliderBody* BodyOf(const btCollisionObject* object) {
    return object != nullptr ? static_cast<ColliderBody*>(object->getUserPointer()) : nullptr;
}

}  // namespace engine::detail
