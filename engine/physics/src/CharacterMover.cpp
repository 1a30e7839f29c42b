#include "CharacterMover.h"

#include <algorithm>
#include <cmath>

#include "BulletMath.h"
#include "PhysicsWorld.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/physics/CharacterController.h"

namespace engine {
namespace {

constexpr int kSlideIterations = 4;
constexpr int kRecoveryIterations = 4;
constexpr float kMinMotion = 1e-5f;
// Skin overlaps shallower than this are left alone (contact noise).
constexpr float kPenetrationSlop = 1e-4f;
// How far round its end (from straight below) an edge may touch the capsule and still hold it up.
constexpr float kEdgeFootingCos = 0.5f;

Vector3 Horizontal(Vector3 v) {
    return {v.x, 0.0f, v.z};
}

// Removes the part of `motion` that runs into `normal`, and keeps it out of the planes met before
// (along their crease when it runs into two).
Vector3 ClipToPlanes(Vector3 motion, Vector3 normal, Vector3 (&planes)[3], int& count) {
    const float into = Vector3::Dot(motion, normal);
    if (into < 0.0f) {
        motion -= normal * into;
    }
    for (int i = 0; i < count; ++i) {
        if (Vector3::Dot(motion, planes[i]) < -1e-6f) {
            Vector3 crease = Vector3::Cross(planes[i], normal);
            const float length = crease.Magnitude();
            if (length < 1e-5f || count >= 2) {
                motion = Vector3::Zero();  // a corner, or two opposite walls
            } else {
                crease /= length;
                motion = crease * Vector3::Dot(motion, crease);
            }
            break;
        }
    }
    if (count < 3) {
        planes[count++] = normal;
    }
    return motion;
}

}  // namespace

CharacterMover::CharacterMover(PhysicsWorld& world, detail::ColliderBody& body)
    : _world(world),
      _body(body),
      _controller(*body.Controller),
      _shape(static_cast<btConvexShape*>(body.Shape.get())),
      _radius(body.Dims.A),
      _halfSegment(body.Dims.B * 0.5f - body.Dims.A),
      _skin(body.Controller->SkinWidth()),
      _stepOffset(body.Controller->StepOffset()),
      _cosSlopeLimit(std::cos(body.Controller->SlopeLimit() * Mathf::Deg2Rad)) {
    _filter.Self = &body;
    _filter.SelfObject = body.Object;
    _filter.SelfLayer = detail::LayerOf(body);
    _hasStandReference = body.Controller->IsGrounded();
    _standReference = body.Controller->_groundHeight;
}

void CharacterMover::NoteGap(const Hit& hit, float travel, Vector3 direction) const {
    // Stopping a skin short along the motion leaves less than a skin along the surface normal when
    // the motion meets it at a slant (or started closer than a skin).
    const float gap = (hit.Distance - travel) * std::abs(Vector3::Dot(direction, hit.Normal));
    _tight = _tight || gap < _skin - 1e-3f;
}

CharacterMover::Footing CharacterMover::FootingOn(const Hit& hit) const {
    if (IsWalkable(hit.Normal)) {
        return Footing::Surface;
    }
    // The round end on the edge of a walkable face, no higher than a step above the ground stood on
    // in the last Move, and not too far round the end: standing on a rim, or partly up a step being
    // climbed. A higher edge (beside a step too high to climb) gives no footing.
    if (_hasStandReference && hit.Normal.y >= kEdgeFootingCos && IsWalkable(hit.Support) &&
        hit.SupportHeight <= _standReference + _stepOffset + 1e-3f) {
        return Footing::Edge;
    }
    return Footing::None;
}

void CharacterMover::Land(PassState& state, const Hit& hit) const {
    state.Flags |= CollisionFlags::Below;
    state.Ground = hit.Body;
    state.GroundHeight = hit.SupportHeight;
}

CharacterMover::Hit CharacterMover::Sweep(Vector3 from, Vector3 motion, bool shell) const {
    Hit hit;
    const float length = motion.Magnitude();
    if (length < kMinMotion) {
        return hit;
    }
    detail::FilteredSweepCallback callback(detail::ToBt(from), detail::ToBt(from + motion), _filter);
    const btTransform fromTransform = detail::MakeTransform(from);
    const btTransform toTransform = detail::MakeTransform(from + motion);
    btConvexShape* shape =
        shell ? static_cast<btConvexShape*>(&PhysicsWorld::SkinShape(_body, _skin)) : _shape;
    const float reach = shell ? _radius + _skin : _radius;
    _world.Bullet().convexSweepTest(shape, fromTransform, toTransform, callback);
    if (!callback.hasHit()) {
        return hit;
    }
    hit.IsHit = true;
    hit.Distance = static_cast<float>(callback.m_closestHitFraction) * length;
    hit.Normal = detail::FromBt(callback.m_hitNormalWorld).Normalized();
    hit.Body = detail::BodyOf(callback.m_hitCollisionObject);
    // The contact point from the capsule's own geometry: Bullet's reported point is unreliable for
    // sweeps, the fraction and normal are not.
    const Vector3 touching = from + motion * static_cast<float>(callback.m_closestHitFraction);
    const float end = hit.Normal.y > 1e-4f ? -_halfSegment : (hit.Normal.y < -1e-4f ? _halfSegment : 0.0f);
    hit.Point = touching + Vector3{0.0f, end, 0.0f} - hit.Normal * reach;
    hit.Support = hit.Normal;
    hit.SupportHeight = hit.Point.y;
    // On a box, Support is the most level face that meets at the contact: the face itself, or one of
    // those that form the edge or corner touched. An edge's contact normal tilts round the capsule's
    // end; its face does not, which is what footing on a rim and landing a step go by.
    if (hit.Body != nullptr && hit.Body->Shape->getShapeType() == BOX_SHAPE_PROXYTYPE) {
        const auto* box = static_cast<const btBoxShape*>(hit.Body->Shape.get());
        const btTransform& pose = hit.Body->Bullet.getWorldTransform();
        const btVector3 local = pose.invXform(detail::ToBt(hit.Point));
        const btVector3 half = box->getHalfExtentsWithMargin();
        const btScalar tolerance = box->getMargin() + btScalar(0.01);
        float bestUp = -2.0f;
        for (int axis = 0; axis < 3; ++axis) {
            for (const btScalar side : {btScalar(1), btScalar(-1)}) {
                if (std::abs(local[axis] - side * half[axis]) > tolerance) {
                    continue;
                }
                btVector3 faceLocal(0, 0, 0);
                faceLocal[axis] = side;
                const Vector3 face = detail::FromBt(pose.getBasis() * faceLocal);
                if (Vector3::Dot(face, hit.Normal) > 0.0f && face.y > bestUp) {
                    bestUp = face.y;
                    hit.Support = face;
                    // Where the face's plane is under the contact: Bullet rounds a box's edges by its
                    // margin, so the contact point on an edge sits lower than the face itself.
                    btVector3 onFace(0, 0, 0);
                    onFace[axis] = side * half[axis];
                    const Vector3 facePoint = detail::FromBt(pose * onFace);
                    if (face.y > 1e-3f) {
                        hit.SupportHeight = facePoint.y - (face.x * (hit.Point.x - facePoint.x) +
                                                           face.z * (hit.Point.z - facePoint.z)) /
                                                              face.y;
                    }
                }
            }
        }
    }
    return hit;
}

Vector3 CharacterMover::Slide(Vector3 position, Vector3 motion, Pass pass, PassState& state) const {
    const Vector3 original = motion;
    Vector3 planes[3];
    int planeCount = 0;
    for (int iteration = 0; iteration < kSlideIterations; ++iteration) {
        const float length = motion.Magnitude();
        if (length < kMinMotion) {
            break;
        }
        // The skin shell is swept, so the capsule stops exactly a skin from what it meets, along
        // that surface's normal. Stopping a skin short along the motion instead lets a move shorter
        // than the skin (or one meeting a wall at a slant) creep into the gap unseen, frame after
        // frame, until recovery pushes it back out: a saw-tooth against walls and in corners.
        const Hit hit = Sweep(position, motion, true);
        if (!hit.IsHit) {
            position += motion;
            break;
        }
        const Vector3 direction = motion / length;
        const float travel = std::min(hit.Distance, length);
        position += direction * travel;
        // Met at once: the capsule may have started inside its skin (a platform moved into it).
        _tight = _tight || hit.Distance < 1e-3f;
        Vector3 normal = hit.Normal;
        bool stop = false;
        switch (pass) {
            case Pass::Up:
                state.Flags |= normal.y < -1e-4f
                                   ? CollisionFlags::Above
                                   : (IsWalkable(normal) ? CollisionFlags::Below : CollisionFlags::Sides);
                break;
            case Pass::Side:
                if (IsWalkable(normal)) {
                    Land(state, hit);
                } else {
                    // Too steep to climb: a wall. Sliding along it must not lift the character.
                    state.Flags |= CollisionFlags::Sides;
                    state.HitWall = true;
                    const Vector3 flat = Horizontal(normal);
                    if (flat.Magnitude() > 1e-3f) {
                        normal = flat.Normalized();
                    }
                }
                break;
            case Pass::Down:
                if (FootingOn(hit) != Footing::None) {
                    Land(state, hit);
                    stop = true;  // standing: no sliding down a walkable slope
                } else {
                    state.Flags |= CollisionFlags::Sides;
                }
                break;
            case Pass::Carry:
                break;
        }
        if (stop) {
            break;
        }
        motion = ClipToPlanes(direction * (length - travel), normal, planes, planeCount);
        if (Vector3::Dot(motion, original) <= 0.0f) {
            break;
        }
    }
    return position;
}

Vector3 CharacterMover::DownPass(Vector3 position, float fall, float probe, PassState& state) const {
    // The skin shell is swept, so standing ends a skin off the ground along its normal, on slopes
    // too, and ground within the skin below where the fall ends counts as touched. `probe` is
    // measured from the capsule itself, as the step offset is.
    const float reach = fall + std::max(probe - _skin, 1e-3f);
    const Hit hit = Sweep(position, {0.0f, -reach, 0.0f}, true);
    if (!hit.IsHit) {
        position.y -= fall;
        return position;
    }
    const Footing footing = FootingOn(hit);
    if (footing == Footing::Edge) {
        // Held by an edge: stay level rather than sink round it.
        Land(state, hit);
        return position;
    }
    if (hit.Distance > fall) {
        // Only the probe reached it: snap down onto walkable ground, otherwise just fall.
        if (footing == Footing::Surface) {
            position.y -= hit.Distance;
            Land(state, hit);
        } else {
            position.y -= fall;
        }
        return position;
    }
    const float travel = hit.Distance;
    position.y -= travel;
    _tight = _tight || travel < 1e-3f;  // may have started inside its skin
    if (footing == Footing::Surface) {
        Land(state, hit);
        return position;
    }
    // Too steep to stand on: the rest of the fall slides down along it.
    state.Flags |= CollisionFlags::Sides;
    Vector3 rest{0.0f, -(fall - travel), 0.0f};
    rest -= hit.Normal * Vector3::Dot(rest, hit.Normal);
    return Slide(position, rest, Pass::Down, state);
}

Vector3 CharacterMover::FollowGround(Vector3 position, float lift, PassState& state) const {
    const Hit hit = Sweep(position, {0.0f, -(lift + _skin + 1e-3f), 0.0f});
    const Collider* ground = _controller._ground.Get();
    if (!hit.IsHit || ground == nullptr || hit.Body != ground->_body || FootingOn(hit) == Footing::None) {
        return position;
    }
    position.y -= std::max(0.0f, hit.Distance - _skin);
    Land(state, hit);
    return position;
}

float CharacterMover::GroundRise() const {
    const Collider* ground = _controller._ground.Get();
    if (!_controller.IsGrounded() || ground == nullptr || ground->_body == nullptr) {
        return 0.0f;
    }
    const float height = static_cast<float>(ground->_body->Bullet.getWorldTransform().getOrigin().y());
    return std::max(0.0f, height - _controller._groundBodyHeight);
}

void CharacterMover::KeepGroundHeight() {
    const Collider* ground = _controller._ground.Get();
    if (ground != nullptr && ground->_body != nullptr) {
        _controller._groundBodyHeight =
            static_cast<float>(ground->_body->Bullet.getWorldTransform().getOrigin().y());
    }
}

bool CharacterMover::TryStep(Vector3 start, Vector3 horizontal, Vector3& result, PassState& state) const {
    // The ground the step is measured from: what is under the capsule now.
    const Hit under = Sweep(start, {0.0f, -(3.0f * _skin + 0.05f), 0.0f});
    if (!under.IsHit || FootingOn(under) == Footing::None) {
        return false;
    }
    const Hit lift = Sweep(start, {0.0f, _stepOffset, 0.0f});
    const float raise = lift.IsHit ? std::max(0.0f, lift.Distance - _skin) : _stepOffset;
    if (raise < 0.01f) {
        return false;  // no headroom
    }
    const Vector3 raised = start + Vector3{0.0f, raise, 0.0f};
    PassState stepped;
    const Vector3 moved = Slide(raised, horizontal, Pass::Side, stepped);
    if (Horizontal(moved - raised).Magnitude() <= Horizontal(result - start).Magnitude() + 1e-4f) {
        return false;  // lifting gains nothing
    }
    const Hit drop = Sweep(moved, {0.0f, -(raise + 2.0f * _skin + 0.05f), 0.0f});
    if (!drop.IsHit || !IsWalkable(drop.Support) ||
        drop.SupportHeight - under.SupportHeight > _stepOffset + 1e-3f) {
        return false;  // nothing to land on, too steep, or a step higher than the step offset
    }
    const float travel = std::max(0.0f, drop.Distance - _skin);
    result = moved - Vector3{0.0f, travel, 0.0f};
    NoteGap(drop, travel, Vector3::Down());
    Land(stepped, drop);
    state = stepped;
    return true;
}

Vector3 CharacterMover::PushOut(Vector3 position, PassState* state, bool keepSkin) const {
    // With keepSkin, against the capsule grown by the skin: what came closer than the skin is pushed
    // back to it, so a capsule keeps its gap however the sweeps left it. Otherwise only what
    // overlaps the capsule itself, which on open ground is nothing at all to test.
    btCollisionShape* real = _body.Bullet.getCollisionShape();
    if (keepSkin) {
        _body.Bullet.setCollisionShape(&PhysicsWorld::SkinShape(_body, _skin));
    }
    for (int iteration = 0; iteration < kRecoveryIterations; ++iteration) {
        _body.Bullet.setWorldTransform(detail::MakeTransform(position));
        detail::OverlapCallback callback(&_body.Bullet, _filter);
        _world.Bullet().contactTest(&_body.Bullet, callback);
        std::sort(callback.Hits.begin(), callback.Hits.end(),
                  [](const auto& a, const auto& b) { return a.Distance < b.Distance; });
        // Deepest first; each later contact only adds what the push so far leaves (two floor boxes
        // under one capsule must not push it up twice).
        Vector3 push;
        for (const auto& found : callback.Hits) {
            if (found.Distance > -kPenetrationSlop) {
                continue;
            }
            const Vector3 normal = detail::FromBt(found.Normal).Normalized();
            const float need = static_cast<float>(-found.Distance) - Vector3::Dot(push, normal);
            if (need > 0.0f) {
                push += normal * need;
            }
            if (state != nullptr && IsWalkable(normal) && !HasFlags(state->Flags, CollisionFlags::Below)) {
                state->Flags |= CollisionFlags::Below;
                state->Ground = found.Body;
                state->GroundHeight = position.y - _halfSegment - _radius - _skin;
            }
        }
        if (push.SqrMagnitude() < 1e-12f) {
            break;
        }
        position += push;
    }
    _body.Bullet.setCollisionShape(real);
    return position;
}

void CharacterMover::Finish(Vector3 center) {
    Transform& transform = _controller.GetTransform();
    const Vector3 offset = PhysicsWorld::CapsuleCenter(_controller) - transform.Position();
    transform.SetPosition(center - offset);
    _world.PlaceCapsule(_body, center);
}

CollisionFlags CharacterMover::Move(Vector3 motion) {
    CharacterController& controller = _controller;
    const float distance = motion.Magnitude();
    if (!std::isfinite(distance) || distance < controller.MinMoveDistance()) {
        return controller._flags;
    }
    const Vector3 start = PhysicsWorld::CapsuleCenter(controller);
    const bool wasGrounded = controller.IsGrounded();
    const float groundRise = GroundRise();
    _standReference += groundRise;
    const float rise = std::max(motion.y, 0.0f);
    const float fall = std::max(-motion.y, 0.0f);
    const Vector3 horizontal = Horizontal(motion);

    PassState state;
    Vector3 position = start;
    bool stepped = false;
    if (rise > 0.0f) {
        position = Slide(position, {0.0f, rise, 0.0f}, Pass::Up, state);
    }
    if (horizontal.Magnitude() > kMinMotion) {
        const Vector3 sideStart = position;
        PassState side;
        Vector3 sided = Slide(position, horizontal, Pass::Side, side);
        if (side.HitWall && wasGrounded && rise == 0.0f && _stepOffset > 0.0f) {
            stepped = TryStep(sideStart, horizontal, sided, side);
        }
        position = sided;
        state.Flags |= side.Flags;
        if (side.Ground != nullptr) {
            state.Ground = side.Ground;
            state.GroundHeight = side.GroundHeight;
        }
    }
    const bool probing = rise == 0.0f && (wasGrounded || HasFlags(state.Flags, CollisionFlags::Below));
    const float probe = probing ? std::max(_stepOffset, 2.0f * _skin) : 0.0f;
    // A step has just landed, perhaps on an edge further round the end than footing allows: no
    // falling pass this time (the next Move walks on over the edge).
    if (rise == 0.0f && !stepped) {
        position = DownPass(position, fall, probe, state);
    } else if (rise > 0.0f && groundRise > 0.0f && !HasFlags(state.Flags, CollisionFlags::Below)) {
        // Lifted by what it stands on: a rising platform carrying it up by its own climb.
        position = FollowGround(position, std::min(rise, groundRise), state);
    }
    position = PushOut(position, &state, _tight);
    Finish(position);

    controller._flags = state.Flags;
    controller._groundHeight = state.GroundHeight;
    controller._ground = HasFlags(state.Flags, CollisionFlags::Below) && state.Ground != nullptr
                             ? state.Ground->Owner
                             : nullptr;
    KeepGroundHeight();
    const float deltaTime = Time::DeltaTime();
    controller._velocity = deltaTime > 0.0f ? (position - start) / deltaTime : Vector3::Zero();
    return state.Flags;
}

void CharacterMover::Carry(Vector3 motion, const GameObject* carrier, const Rigidbody* carrierBody) {
    _filter.IgnoreObject = carrier;
    _filter.IgnoreBody = carrierBody;
    PassState ignored;
    const Vector3 start = PhysicsWorld::CapsuleCenter(_controller);
    Finish(Slide(start, motion, Pass::Carry, ignored));
    _filter.IgnoreObject = nullptr;
    _filter.IgnoreBody = nullptr;
    // Carried along with its ground: the ground's climb so far is not the character's own.
    KeepGroundHeight();
}

void CharacterMover::Recover() {
    const Vector3 start = PhysicsWorld::CapsuleCenter(_controller);
    const Vector3 position = PushOut(start, nullptr, false);
    if (!(position == start)) {
        Finish(position);
    } else {
        _body.Bullet.setWorldTransform(detail::MakeTransform(start));
    }
}

}  // namespace engine
