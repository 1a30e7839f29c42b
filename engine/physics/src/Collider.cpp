/*
 * Ties a collider component to its body in the physics world. Awake checks the fields, OnEnable
 * adds the collider to the world and OnDisable takes it out. While it has a body, setter changes
 * go through ShapeChanged to rebuild it; without one they only store the value.
 */
#include "engine/physics/Collider.h"

#include "BulletMath.h"
#include "PhysicsWorld.h"
#include "engine/core/Fields.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

Collider::~Collider() {
    // OnDisable normally took it out; this covers a collider deleted without its lifecycle. Half
    // destroyed, it cannot be handed to callbacks: its pairs end without Exit.
    if (_body != nullptr) {
        if (PhysicsWorld* world = PhysicsWorld::Existing()) {
            world->Remove(*this, false);
        }
    }
}

void Collider::SetIsTrigger(bool isTrigger) {
    if (_isTrigger != isTrigger) {
        _isTrigger = isTrigger;
        ShapeChanged();
    }
}

void Collider::SetCenter(Vector3 center) {
    _center = center;
    ShapeChanged();
}

Rigidbody* Collider::AttachedRigidbody() const {
    // Starts at the collider's own object and climbs, so the nearest Rigidbody wins. One being
    // destroyed is passed over and the search goes on to the parents.
    for (const Transform* t = &GetTransform(); t != nullptr; t = t->Parent()) {
        if (Rigidbody* body = t->GetGameObject().GetComponent<Rigidbody>();
            body != nullptr && !body->IsDestroying()) {
            return body;
        }
    }
    return nullptr;
}

bool Collider::IsStatic() const {
    // A character controller is itself a collider, and counts as moving even with no Rigidbody
    // above it.
    return dynamic_cast<const CharacterController*>(this) == nullptr && AttachedRigidbody() == nullptr;
}

Bounds Collider::GetBounds() const {
    if (_body == nullptr || _body->Shape == nullptr) {
        // With no shape to measure, the bounds are a zero-size box at the object's position.
        return {GetTransform().Position(), Vector3::Zero()};
    }
    btVector3 low;
    btVector3 high;
    _body->Shape->getAabb(_body->Bullet.getWorldTransform(), low, high);
    return Bounds::FromMinMax(detail::FromBt(low), detail::FromBt(high));
}

void Collider::Reflect(Fields& fields) {
    fields.Field("isTrigger", _isTrigger);
    ReflectCenter(fields);
}

void Collider::ReflectCenter(Fields& fields) {
    fields.Field("center", _center);
}

void Collider::Awake() {
    CheckFields();
}

void Collider::OnEnable() {
    PhysicsSystem::Install();
    PhysicsWorld::Get().Add(*this);
}

void Collider::OnDisable() {
    // Existing may give null, in which case there is nothing to leave.
    if (PhysicsWorld* world = PhysicsWorld::Existing()) {
        world->Remove(*this);
    }
}

void Collider::ShapeChanged() {
    if (_body != nullptr) {
        PhysicsWorld::Get().Reshape(*this);
    }
}

std::string Collider::Describe() const {
    std::string type(TypeName());
    return (type.empty() ? std::string("Collider") : type) + " on '" + GetGameObject().Name() + "'";
}

}  // namespace engine
