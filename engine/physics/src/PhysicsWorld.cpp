/*
 * Keeps one Bullet collision object per added collider and turns Transform changes into poses,
 * velocities, carried riders and trigger contacts. The world is a btCollisionWorld with no
 * dynamics solver, so motion comes from Transforms, rigidbody targets and CharacterMover. Step
 * resolves attachments, applies targets, syncs the bodies and notes which moved, measures
 * velocities, carries riders, recovers controllers and gathers triggers last; later stages use
 * what earlier ones stored. Ray, sweep and overlap queries run against the poses of the last sync.
 */
#include "PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include "BulletMath.h"
#include "CharacterMover.h"
#include "ColliderShape.h"
#include "LayerTable.h"
#include "OverlapTest.h"
#include "QueryFilter.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {

// Sole owner of the world. It stays null until Get is called and becomes null again after Destroy.
std::unique_ptr<PhysicsWorld>& Instance() {
    static std::unique_ptr<PhysicsWorld> world;
    return world;
}

Vector3 Abs(Vector3 v) {
    return {std::abs(v.x), std::abs(v.y), std::abs(v.z)};
}

float AxisOf(Vector3 v, int axis) {
    return axis == 0 ? v.x : (axis == 1 ? v.y : v.z);
}

// Makes the Bullet flags agree with Static and Trigger: a body is either static or kinematic, and
// a trigger also has no contact response. TriggerPairFilter reads these flags rather than the
// fields, so call this after changing either field and before Reinsert.
void ApplyFlags(detail::ColliderBody& body) {
    int flags = body.Bullet.getCollisionFlags() &
                ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT |
                  btCollisionObject::CF_NO_CONTACT_RESPONSE);
    flags |= body.Static ? btCollisionObject::CF_STATIC_OBJECT : btCollisionObject::CF_KINEMATIC_OBJECT;
    if (body.Trigger) {
        flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    }
    body.Bullet.setCollisionFlags(flags);
}

// The rotation part of `q` about the world vertical (its twist), for turning a rider's facing.
Quaternion YawOf(Quaternion q) {
    const float length = std::sqrt(q.y * q.y + q.w * q.w);
    // A half turn about a horizontal axis has neither y nor w, so its yaw is undefined and
    // dividing by the length would give NaN. A 90 degree tilt about x has w near 0.707 and y 0,
    // which comes out as no yaw.
    if (length < 1e-6f) {
        return Quaternion::Identity();
    }
    return {0.0f, q.y / length, 0.0f, q.w / length};
}

// Lets into the pair cache only what the trigger pass looks at: a trigger, not two static bodies
// (whatever never moves never starts or ends a contact), and not two colliders of one object or of
// one rigidbody (a platform's carrying volume and its own deck). Bodies whose flags or rigidbody
// change are put through the broadphase again (PhysicsWorld::Reinsert).
struct TriggerPairFilter final : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override {
        const auto* objectA = static_cast<const btCollisionObject*>(proxy0->m_clientObject);
        const auto* objectB = static_cast<const btCollisionObject*>(proxy1->m_clientObject);
        const int a = objectA->getCollisionFlags();
        const int b = objectB->getCollisionFlags();
        if (((a | b) & btCollisionObject::CF_NO_CONTACT_RESPONSE) == 0 ||
            (a & b & btCollisionObject::CF_STATIC_OBJECT) != 0) {
            return false;
        }
        const detail::ColliderBody* bodyA = detail::BodyOf(objectA);
        const detail::ColliderBody* bodyB = detail::BodyOf(objectB);
        // An AttachedId of 0 means no rigidbody, so two unattached colliders must not be taken for
        // parts of the same one.
        return bodyA != nullptr && bodyB != nullptr && bodyA->Object != bodyB->Object &&
               (bodyA->AttachedId == 0 || bodyA->AttachedId != bodyB->AttachedId);
    }
};

// The id is stored beside the handle so that pair checks can compare rigidbodies without reaching
// into them. Set both through here or they drift apart.
void SetAttached(detail::ColliderBody& body, Rigidbody* rigidbody) {
    body.Attached = rigidbody;
    body.AttachedId = rigidbody != nullptr ? rigidbody->InstanceId() : 0;
}

detail::QueryFilter QueryFilterFor(int layerMask, QueryTriggerInteraction triggers) {
    detail::QueryFilter filter;
    filter.LayerMask = static_cast<unsigned>(layerMask);
    filter.Triggers = triggers == QueryTriggerInteraction::Collide;
    return filter;
}

// The unit direction and the cut length of a query; false when it can find nothing.
bool QueryRay(Vector3 direction, float maxDistance, Vector3& unit, float& length) {
    // The negated comparisons also refuse NaN. A direction shorter than about 1e-6 is refused
    // because it cannot be normalised reliably.
    if (!(direction.SqrMagnitude() > 1e-12f) || !(maxDistance > 0.0f)) {
        return false;
    }
    unit = direction.Normalized();
    // The cap gives an infinite maxDistance a finite end point, which Bullet needs because its
    // rays run between two points.
    length = std::min(maxDistance, Physics::MaxQueryDistance);
    return true;
}

}  // namespace

PhysicsWorld& PhysicsWorld::Get() {
    if (!Instance()) {
        Instance() = std::make_unique<PhysicsWorld>();
    }
    return *Instance();
}

PhysicsWorld* PhysicsWorld::Existing() {
    return Instance().get();
}

void PhysicsWorld::Destroy() {
    Instance().reset();
}

// The dispatcher, broadphase and world keep raw pointers to objects named earlier in this list.
// C++ initialises members in the order the class declares them, so that order has to agree with
// the dependencies.
PhysicsWorld::PhysicsWorld()
    : _configuration(std::make_unique<btDefaultCollisionConfiguration>()),
      _dispatcher(std::make_unique<btCollisionDispatcher>(_configuration.get())),
      _pairFilter(std::make_unique<TriggerPairFilter>()),
      _pairCache(std::make_unique<btHashedOverlappingPairCache>()),
      _broadphase(std::make_unique<btDbvtBroadphase>(_pairCache.get())),
      _world(std::make_unique<btCollisionWorld>(_dispatcher.get(), _broadphase.get(), _configuration.get())) {
    _pairCache->setOverlapFilterCallback(_pairFilter.get());
    // Pairs are found once per step for every moved proxy together (GatherTriggerContacts), not as
    // each proxy moves.
    _broadphase->m_deferedcollide = true;
    LayerTable::Current();
}

// The colliders outlive the world, so their back pointers are cleared. Each object leaves the
// Bullet world before _bodies frees it, since that world holds only raw pointers.
PhysicsWorld::~PhysicsWorld() {
    for (auto& body : _bodies) {
        body->Owner->_body = nullptr;
        _world->removeCollisionObject(&body->Bullet);
    }
    _bodies.clear();
}

void PhysicsWorld::Add(Collider& collider) {
    if (collider._body != nullptr) {
        return;
    }
    // Allocated on the heap because Bullet's user pointer, collider._body and _stepControllers
    // hold its address, which must not change when _bodies grows or is reordered.
    auto body = std::make_unique<detail::ColliderBody>();
    body->Owner = &collider;
    body->Controller = dynamic_cast<CharacterController*>(&collider);
    body->Object = &collider.GetGameObject();
    body->Id = collider.InstanceId();
    SetAttached(*body, collider.AttachedRigidbody());
    // A character controller moves by itself, so it is never static even without a rigidbody, and
    // the next line never lets it be a trigger.
    body->Static = body->Controller == nullptr && body->Attached == nullptr;
    body->Trigger = body->Controller == nullptr && collider.IsTrigger();
    body->Bullet.setUserPointer(body.get());
    // Bullet computes the bounding box while adding the object, so shape and pose must be in place
    // first. With no broadphase handle yet, SyncBody skips its own bounding box update.
    SyncBody(*body, true);
    ApplyFlags(*body);
    // The pose it enters with is where its first step measures moves from.
    body->StepStamp = body->Stamp;
    body->StepPosition = collider.GetTransform().Position();
    body->StepRotation = collider.GetTransform().Rotation();
    body->HasStepPose = true;
    _world->addCollisionObject(&body->Bullet, btBroadphaseProxy::AllFilter, btBroadphaseProxy::AllFilter);
    body->Index = _bodies.size();
    collider._body = body.get();
    _bodies.push_back(std::move(body));
}

void PhysicsWorld::Remove(Collider& collider, bool sendExits) {
    detail::ColliderBody* body = collider._body;
    if (body == nullptr) {
        return;
    }
    _world->removeCollisionObject(&body->Bullet);
    collider._body = nullptr;
    // Copied out because pop_back below destroys the body, while the trigger bookkeeping still
    // needs its id.
    const std::uint64_t id = body->Id;
    const std::size_t index = body->Index;
    // Fills the gap with the last body, so removal costs the same for any number of bodies but
    // changes their order. Removing slot 1 of 4 moves the body of slot 3 there, and its Index must
    // follow.
    if (index + 1 != _bodies.size()) {
        std::swap(_bodies[index], _bodies.back());
        _bodies[index]->Index = index;
    }
    _bodies.pop_back();
    // After the body is gone, so the callbacks see a world without it.
    _triggers.ColliderLeft(id, sendExits);
}

void PhysicsWorld::Reshape(Collider& collider) {
    if (detail::ColliderBody* body = collider._body) {
        const bool trigger = body->Controller == nullptr && collider.IsTrigger();
        const bool changed = trigger != body->Trigger;
        body->Trigger = trigger;
        ApplyFlags(*body);
        // Forced because a changed size or centre leaves the Transform's serial as it was. A new
        // size needs no reinsertion: SyncBody updates the bounding box.
        SyncBody(*body, true);
        if (changed) {
            Reinsert(*body);
        }
    }
}

// Removal drops the body's cached pairs, and after the re-add the next pair search puts them
// before the filter again. Without this, pairs refused earlier would stay missing.
void PhysicsWorld::Reinsert(detail::ColliderBody& body) {
    _world->removeCollisionObject(&body.Bullet);
    _world->addCollisionObject(&body.Bullet, btBroadphaseProxy::AllFilter, btBroadphaseProxy::AllFilter);
}

void PhysicsWorld::AddRigidbody(Rigidbody& body) {
    if (std::find(_rigidbodies.begin(), _rigidbodies.end(), &body) == _rigidbodies.end()) {
        _rigidbodies.push_back(&body);
    }
    // Colliders are matched to rigidbodies at the start of the next Step, so adding several
    // rigidbodies costs one pass over the bodies.
    _attachmentsDirty = true;
}

void PhysicsWorld::RemoveRigidbody(Rigidbody& body) {
    std::erase(_rigidbodies, &body);
    for (auto& collider : _bodies) {
        if (collider->Attached.Get() == &body) {
            // Cleared at once so that no body refers to the leaving rigidbody. Static keeps its
            // old value until RefreshAttachments runs in the next Step.
            SetAttached(*collider, nullptr);
        }
    }
    _attachmentsDirty = true;
}

void PhysicsWorld::RefreshAttachments() {
    _attachmentsDirty = false;
    for (auto& body : _bodies) {
        // Read before SetAttached overwrites it. A move from one rigidbody to another leaves
        // Static alone but changes which pairs the filter accepts, so the id has to be compared
        // too.
        const std::uint64_t attachedBefore = body->AttachedId;
        SetAttached(*body, body->Owner->AttachedRigidbody());
        const bool isStatic = body->Controller == nullptr && body->Attached == nullptr;
        const bool changed = isStatic != body->Static || attachedBefore != body->AttachedId;
        if (isStatic != body->Static) {
            body->Static = isStatic;
            ApplyFlags(*body);
        }
        if (changed) {
            Reinsert(*body);
        }
    }
}

// Reads dims by Kind: 0 is a box with half extents A, B, C; 1 is a sphere of radius A; anything
// else is a capsule of radius A and total height B along Axis.
void PhysicsWorld::RebuildShape(detail::ColliderBody& body, const detail::ShapeDims& dims) {
    std::unique_ptr<btCollisionShape> shape;
    switch (dims.Kind) {
        case 0: {
            auto box = std::make_unique<btBoxShape>(btVector3(dims.A, dims.B, dims.C));
            // Bullet keeps the margin inside the box; a box thinner than twice the margin needs less.
            box->setMargin(std::min(btScalar(0.04), btScalar(0.5) * std::min({dims.A, dims.B, dims.C})));
            shape = std::move(box);
            break;
        }
        case 1:
            shape = std::make_unique<btSphereShape>(dims.A);
            break;
        // A capsule of radius 0.5 and height 2 has a cylinder of 1. At height 1 the cylinder is 0
        // and the capsule is a ball.
        default: {
            // Bullet's capsule height is the cylinder between the end spheres.
            const btScalar cylinder = std::max(btScalar(0), dims.B - 2 * dims.A);
            if (dims.Axis == 0) {
                shape = std::make_unique<btCapsuleShapeX>(dims.A, cylinder);
            } else if (dims.Axis == 2) {
                shape = std::make_unique<btCapsuleShapeZ>(dims.A, cylinder);
            } else {
                shape = std::make_unique<btCapsuleShape>(dims.A, cylinder);
            }
            break;
        }
    }
    // Bullet is pointed at the new shape before the next line frees the old one, so it never holds
    // a dangling pointer.
    body.Bullet.setCollisionShape(shape.get());
    body.Shape = std::move(shape);
    body.Dims = dims;
    // The skin shape was made from the old dimensions; SkinShape builds it again on demand.
    body.SkinShape.reset();
}

// Brings the Bullet object in line with its Transform and collider settings. An unchanged serial
// ends the call early, which keeps resting bodies cheap; pass force when the settings changed but
// the Transform did not.
void PhysicsWorld::SyncBody(detail::ColliderBody& body, bool force) {
    const Transform& transform = body.Object->GetTransform();
    const std::uint64_t stamp = transform.ChainSerial();
    if (!force && stamp == body.Stamp) {
        return;
    }
    body.Stamp = stamp;
    detail::ColliderShape shape;
    body.Owner->DescribeShape(shape);
    // Sizes use the absolute scale, so mirroring an object does not turn its dimensions negative.
    const Vector3 scale = Abs(transform.LossyScale());
    const Vector3 position = transform.Position();
    Quaternion rotation = transform.Rotation();
    body.SyncedPosition = position;
    body.SyncedRotation = rotation;
    Vector3 origin = transform.TransformPoint(shape.Center);
    constexpr float kTiny = 1e-4f;
    detail::ShapeDims dims;
    switch (shape.ShapeKind) {
        case detail::ColliderShape::Kind::Box:
            dims.Kind = 0;
            // Size is the full edge and Bullet wants half: a size of 2 at scale 3 gives 3. The
            // floor of kTiny keeps a zero size or scale from making a degenerate shape.
            dims.A = std::max(kTiny, std::abs(shape.Size.x) * scale.x * 0.5f);
            dims.B = std::max(kTiny, std::abs(shape.Size.y) * scale.y * 0.5f);
            dims.C = std::max(kTiny, std::abs(shape.Size.z) * scale.z * 0.5f);
            break;
        case detail::ColliderShape::Kind::Sphere:
            dims.Kind = 1;
            // A sphere cannot stretch, so the largest axis decides: radius 0.5 under scale (1, 2,
            // 3) becomes 1.5.
            dims.A = std::max(kTiny, std::abs(shape.Radius) * std::max({scale.x, scale.y, scale.z}));
            break;
        case detail::ColliderShape::Kind::Capsule: {
            dims.Kind = 2;
            dims.Axis = shape.Upright ? 1 : std::clamp(shape.Direction, 0, 2);
            const float along = AxisOf(scale, dims.Axis);
            // The larger of the two scales across the axis sets the radius. With radius 0.5,
            // height 2, axis y and scale (1, 3, 2), across is 2 and along is 3, giving radius 1
            // and height 6.
            const float across =
                std::max(AxisOf(scale, (dims.Axis + 1) % 3), AxisOf(scale, (dims.Axis + 2) % 3));
            dims.A = std::max(kTiny, std::abs(shape.Radius) * across);
            // The height is never less than the diameter, so the two end spheres always fit.
            dims.B = std::max(2.0f * dims.A, std::abs(shape.Height) * along);
            // An upright capsule ignores the object's rotation: its centre offset is scaled but
            // not turned. CapsuleCenter uses the same formula and must stay in step with this one.
            if (shape.Upright) {
                origin = position + Vector3::Scale(shape.Center, scale);
                rotation = Quaternion::Identity();
            }
            break;
        }
    }
    // Movement alone keeps the existing shape; only new dimensions cost an allocation.
    if (!body.Shape || !(dims == body.Dims)) {
        RebuildShape(body, dims);
    }
    body.Bullet.setWorldTransform(detail::MakeTransform(origin, rotation));
    if (body.Bullet.getBroadphaseHandle() != nullptr) {
        _world->updateSingleAabb(&body.Bullet);
    }
}

// Moves the capsule directly and marks the body as synced with the Transform as it stands. The
// next unforced SyncBody will then do nothing, so center must already agree with the Transform.
// StepStamp is left alone, so Step still notices the move.
void PhysicsWorld::PlaceCapsule(detail::ColliderBody& body, Vector3 center) {
    body.Bullet.setWorldTransform(detail::MakeTransform(center));
    if (body.Bullet.getBroadphaseHandle() != nullptr) {
        _world->updateSingleAabb(&body.Bullet);
    }
    const Transform& transform = body.Object->GetTransform();
    body.Stamp = transform.ChainSerial();
    body.SyncedPosition = transform.Position();
    body.SyncedRotation = transform.Rotation();
}

// Returns the capsule grown by skinWidth on all sides, for bodies whose Dims describe a capsule.
// Only the radius grows: radius 0.5, height 2 and skin 0.08 give radius 0.58 with the same
// cylinder of 1, so 2.16 in total. The reference is good until another width is asked for or the
// shape is rebuilt.
btCollisionShape& PhysicsWorld::SkinShape(detail::ColliderBody& body, float skinWidth) {
    if (!body.SkinShape || body.SkinShapeWidth != skinWidth) {
        const btScalar radius = body.Dims.A + skinWidth;
        body.SkinShape =
            std::make_unique<btCapsuleShape>(radius, std::max(btScalar(0), body.Dims.B - 2 * body.Dims.A));
        body.SkinShapeWidth = skinWidth;
    }
    return *body.SkinShape;
}

Vector3 PhysicsWorld::CapsuleCenter(const CharacterController& controller) {
    const Transform& transform = controller.GetTransform();
    return transform.Position() + Vector3::Scale(controller.Center(), Abs(transform.LossyScale()));
}

void PhysicsWorld::SyncAll() {
    for (auto& body : _bodies) {
        SyncBody(*body, false);
    }
}

void PhysicsWorld::DropScene(Scene& scene) {
    _triggers.DropScene(scene);
}

// Applies the pending target poses through the Transform, so the bodies pick them up in the
// SyncBody pass that follows. Each target is used once and then cleared.
void PhysicsWorld::ApplyRigidbodyTargets() {
    for (Rigidbody* body : _rigidbodies) {
        Transform& transform = body->GetTransform();
        if (body->_targetPosition && body->_targetRotation) {
            transform.SetPositionAndRotation(*body->_targetPosition, *body->_targetRotation);
        } else if (body->_targetPosition) {
            transform.SetPosition(*body->_targetPosition);
        } else if (body->_targetRotation) {
            transform.SetRotation(*body->_targetRotation);
        }
        body->_targetPosition.reset();
        body->_targetRotation.reset();
    }
}

void PhysicsWorld::MeasureRigidbodies(float fixedDeltaTime) {
    for (Rigidbody* body : _rigidbodies) {
        const Vector3 position = body->Position();
        const Quaternion rotation = body->Rotation();
        // Velocity is the pose change since the last measurement, so the first one only records a
        // pose. A zero time step leaves the old velocities in place instead of dividing by zero.
        if (body->_hasLastPose && fixedDeltaTime > 0.0f) {
            body->_velocity = (position - body->_lastPosition) / fixedDeltaTime;
            // An unchanged rotation gives exactly zero, free of rounding noise. _lastRotation
            // needs no update before the continue because it is equal already.
            if (rotation == body->_lastRotation) {
                body->_angularVelocity = Vector3::Zero();
                body->_lastPosition = position;
                continue;
            }
            Quaternion delta = (rotation * Quaternion::Inverse(body->_lastRotation)).Normalized();
            // A quaternion and its negative are the same rotation; a non-negative w picks the
            // shorter way round. A turn of 350 degrees is thus measured as 10 degrees the other
            // way.
            if (delta.w < 0.0f) {
                delta = {-delta.x, -delta.y, -delta.z, -delta.w};
            }
            const float sinHalf = std::sqrt(delta.x * delta.x + delta.y * delta.y + delta.z * delta.z);
            if (sinHalf > 1e-7f) {
                // The vector part has length sin(half angle), so dividing by sinHalf leaves a unit
                // axis. A turn of 1.8 degrees in 0.02 s gives 90 degrees per second about it.
                const float degrees = 2.0f * std::atan2(sinHalf, delta.w) * Mathf::Rad2Deg;
                body->_angularVelocity =
                    Vector3{delta.x, delta.y, delta.z} * (degrees / sinHalf / fixedDeltaTime);
            } else {
                body->_angularVelocity = Vector3::Zero();
            }
        }
        body->_hasLastPose = true;
        body->_lastPosition = position;
        body->_lastRotation = rotation;
    }
}

// Moves grounded controllers along with the platform they stand on. It needs the Previous and Step
// poses of every platform, so it can run only after Step has gone through all bodies.
void PhysicsWorld::CarryRiders() {
    for (detail::ColliderBody* body : _stepControllers) {
        detail::ColliderBody& rider = *body;
        CharacterController* controller = rider.Controller;
        if (!controller->IsGrounded()) {
            continue;
        }
        Collider* ground = controller->_ground.Get();
        detail::ColliderBody* platform = ground != nullptr ? ground->_body : nullptr;
        // PreviousPosition and PreviousRotation are up to date only when MovedThisStep is set, so
        // a platform at rest must be skipped here.
        if (platform == nullptr || platform == &rider || !platform->MovedThisStep) {
            continue;
        }
        const Rigidbody* carrier = platform->Attached.Get();
        if (carrier == nullptr || !carrier->CarriesRiders()) {
            continue;
        }
        const Quaternion turn =
            (platform->StepRotation * Quaternion::Inverse(platform->PreviousRotation)).Normalized();
        const Vector3 center = CapsuleCenter(*controller);
        // Takes the rider's offset from the platform's old position, turns it with the platform
        // and adds it to the new position. If the platform slides from x 0 to 0.1 without turning,
        // a rider at (2, 1, 0) ends at (2.1, 1, 0), a motion of 0.1 along x.
        const Vector3 carried = turn * (center - platform->PreviousPosition) + platform->StepPosition;
        const Quaternion yaw = YawOf(turn);
        const Vector3 motion = carried - center;
        if (motion.SqrMagnitude() > 1e-12f) {
            // The mover works from the capsule's Bullet pose, so that pose has to match the
            // Transform first.
            SyncBody(rider, false);
            CharacterMover(*this, rider).Carry(motion, platform->Object, platform->Attached.Get());
        }
        // Only the yaw reaches the rider, so a tilting platform does not tip it over. Turns too
        // small to matter are skipped and leave the Transform untouched.
        if (std::abs(yaw.y) > 1e-7f) {
            Transform& transform = controller->GetTransform();
            transform.SetRotation(yaw * transform.Rotation());
        }
    }
}

void PhysicsWorld::GatherTriggerContacts() {
    _triggers.BeginStep();
    // Every body has its pose for this step: one broadphase update finds the pairs of all movers.
    _broadphase->calculateOverlappingPairs(_dispatcher.get());
    const LayerTable& layers = LayerTable::Loaded();
    const btBroadphasePairArray& pairs = _pairCache->getOverlappingPairArray();
    for (int i = 0; i < pairs.size(); ++i) {
        const detail::ColliderBody* a =
            detail::BodyOf(static_cast<const btCollisionObject*>(pairs[i].m_pProxy0->m_clientObject));
        const detail::ColliderBody* b =
            detail::BodyOf(static_cast<const btCollisionObject*>(pairs[i].m_pProxy1->m_clientObject));
        // Applies the same rules as TriggerPairFilter to the current fields, because a cached pair
        // was judged when it was made and RemoveRigidbody changes ids without a reinsertion.
        if (a == nullptr || b == nullptr || (!a->Trigger && !b->Trigger) || (a->Static && b->Static)) {
            continue;
        }
        if (a->Object == b->Object || (a->AttachedId != 0 && a->AttachedId == b->AttachedId)) {
            continue;
        }
        // Layers are checked here and not in the pair filter, so a change to the layer table takes
        // effect without putting bodies through the broadphase again.
        if (!layers.Collides(detail::LayerOf(*a), detail::LayerOf(*b))) {
            continue;
        }
        // The broadphase compares only bounding boxes, so a pair may still be apart; the exact
        // shapes decide.
        if (detail::Overlaps(*a, *b)) {
            _triggers.Touch(*a, *b);
        }
    }
    _triggers.EndStep();
}

void PhysicsWorld::Step(float fixedDeltaTime) {
    LayerTable::Current();
    // Must come before the bodies are walked: carrying reads the attachment, and the trigger pass
    // relies on Static and AttachedId.
    if (_attachmentsDirty) {
        RefreshAttachments();
    }
    ApplyRigidbodyTargets();
    _stepControllers.clear();
    for (auto& owned : _bodies) {
        detail::ColliderBody& body = *owned;
        if (body.Controller != nullptr) {
            _stepControllers.push_back(&body);
        }
        SyncBody(body, false);
        body.MovedThisStep = false;
        // Compares with the stamp of the last step, not of the last sync: Move or SyncAll may have
        // synced the body in between, and that movement still has to count.
        if (body.Stamp != body.StepStamp || !body.HasStepPose) {
            const Vector3 position = body.SyncedPosition;
            const Quaternion rotation = body.SyncedRotation;
            // The serial can change while the pose ends up the same, for example when an object is
            // moved and put back. Such a body does not count as moved.
            if (body.HasStepPose && (!(position == body.StepPosition) || !(rotation == body.StepRotation))) {
                body.MovedThisStep = true;
                body.PreviousPosition = body.StepPosition;
                body.PreviousRotation = body.StepRotation;
            }
            body.StepPosition = position;
            body.StepRotation = rotation;
            body.StepStamp = body.Stamp;
            body.HasStepPose = true;
        }
    }
    MeasureRigidbodies(fixedDeltaTime);
    CarryRiders();
    for (detail::ColliderBody* body : _stepControllers) {
        // CarryRiders may have turned the Transform since the last sync, so the body is brought up
        // to date before the mover uses it.
        SyncBody(*body, false);
        CharacterMover(*this, *body).Recover();
    }
    GatherTriggerContacts();
}

CollisionFlags PhysicsWorld::Move(CharacterController& controller, Vector3 motion) {
    detail::ColliderBody* body = controller._body;
    // A controller that is not in the world does not move and reports no collision.
    if (body == nullptr) {
        return CollisionFlags::None;
    }
    // Picks up direct changes to the Transform since the last sync, so the move starts from where
    // the object really is.
    SyncBody(*body, false);
    return CharacterMover(*this, *body).Move(motion);
}

// Fills hit only when it returns true; on a miss the caller's value is left as it was.
bool PhysicsWorld::Raycast(Vector3 origin, Vector3 direction, float maxDistance, int layerMask,
                           QueryTriggerInteraction triggers, RaycastHit& hit) {
    Vector3 unit;
    float length = 0.0f;
    if (!QueryRay(direction, maxDistance, unit, length)) {
        return false;
    }
    const btVector3 from = detail::ToBt(origin);
    const btVector3 to = detail::ToBt(origin + unit * length);
    detail::FilteredRayCallback callback(from, to, QueryFilterFor(layerMask, triggers));
    _world->rayTest(from, to, callback);
    if (!callback.hasHit()) {
        return false;
    }
    hit.Point = detail::FromBt(callback.m_hitPointWorld);
    hit.Normal = detail::FromBt(callback.m_hitNormalWorld).Normalized();
    // The hit fraction runs from 0 to 1 along the clamped length, so 0.25 on a ray of 40 m is 10
    // m.
    hit.Distance = static_cast<float>(callback.m_closestHitFraction) * length;
    hit.Collider = detail::BodyOf(callback.m_collisionObject)->Owner;
    return true;
}

bool PhysicsWorld::SphereCast(Vector3 origin, float radius, Vector3 direction, float maxDistance,
                              int layerMask, QueryTriggerInteraction triggers, RaycastHit& hit) {
    Vector3 unit;
    float length = 0.0f;
    if (!QueryRay(direction, maxDistance, unit, length) || !(radius > 0.0f)) {
        return false;
    }
    btSphereShape sphere(radius);
    const btVector3 from = detail::ToBt(origin);
    const btVector3 to = detail::ToBt(origin + unit * length);
    detail::FilteredSweepCallback callback(from, to, QueryFilterFor(layerMask, triggers));
    _world->convexSweepTest(&sphere, detail::MakeTransform(origin),
                            detail::MakeTransform(origin + unit * length), callback);
    if (!callback.hasHit()) {
        return false;
    }
    hit.Distance = static_cast<float>(callback.m_closestHitFraction) * length;
    hit.Normal = detail::FromBt(callback.m_hitNormalWorld).Normalized();
    // Distance is how far the sphere's centre travelled, so the contact lies one radius back along
    // the normal. A sphere of radius 0.5 dropped from y 5 onto a floor at y 0 travels about 4.5,
    // and its point comes out near y 0.
    hit.Point = origin + unit * hit.Distance - hit.Normal * radius;
    hit.Collider = detail::BodyOf(callback.m_hitCollisionObject)->Owner;
    return true;
}

std::vector<Collider*> PhysicsWorld::Overlap(btConvexShape& shape, const btTransform& transform,
                                             int layerMask, std::size_t maxResults,
                                             QueryTriggerInteraction triggers) {
    // The probe is never added to the world; contactTest takes it as an outside object, so other
    // queries and the trigger pass do not see it.
    btCollisionObject probe;
    probe.setCollisionShape(&shape);
    probe.setWorldTransform(transform);
    detail::OverlapCallback callback(&probe, QueryFilterFor(layerMask, triggers));
    _world->contactTest(&probe, callback);
    // Sorted by id so that the result does not depend on broadphase order. The cut to maxResults
    // comes afterwards and keeps the lowest ids: hits 9, 4 and 7 with a limit of 2 return 4 and 7.
    std::sort(callback.Hits.begin(), callback.Hits.end(),
              [](const auto& a, const auto& b) { return a.Body->Id < b.Body->Id; });
    std::vector<Collider*> found;
    for (const auto& hit : callback.Hits) {
        if (found.size() >= maxResults) {
            break;
        }
        found.push_back(hit.Body->Owner);
    }
    return found;
}

}  // namespace engine
