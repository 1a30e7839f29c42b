#pragma once
// CharacterMover (physics-private): the sweeps behind CharacterController::Move (the passes,
// steps, slope limit and probe described in CharacterController.h), carrying riders, and pushing
// capsules out of overlaps. One mover lives for one call.

#include "ColliderBody.h"
#include "QueryFilter.h"
#include "engine/core/Vector3.h"
#include "engine/physics/CollisionFlags.h"

class btConvexShape;

namespace engine {

class CharacterController;
class GameObject;
class PhysicsWorld;
class Rigidbody;

class CharacterMover {
public:
    // `body` is the controller's, synced to its transform.
    CharacterMover(PhysicsWorld& world, detail::ColliderBody& body);

    CollisionFlags Move(Vector3 motion);
    // Moves the capsule by `motion` as a platform carries it: colliding and sliding, but not against
    // the carrier, and without touching the controller's flags.
    void Carry(Vector3 motion, const GameObject* carrier, const Rigidbody* carrierBody);
    // Pushes the capsule out of whatever it overlaps.
    void Recover();

private:
    enum class Pass { Up, Side, Down, Carry };
    struct Hit {
        bool IsHit = false;
        float Distance = 0.0f;       // along the sweep
        Vector3 Normal;              // contact normal, towards the capsule
        Vector3 Support;             // the face under the contact for standing checks (see Sweep)
        Vector3 Point;               // contact point
        float SupportHeight = 0.0f;  // height of the Support face's plane under the contact
        detail::ColliderBody* Body = nullptr;
    };
    struct PassState {
        CollisionFlags Flags = CollisionFlags::None;
        bool HitWall = false;
        detail::ColliderBody* Ground = nullptr;
        float GroundHeight = 0.0f;  // the contact point's height on Ground
    };

    // With `shell`, the capsule grown by the skin is swept: a hit is where the capsule comes within
    // a skin of a surface, measured along the surface's normal whatever way the motion meets it.
    Hit Sweep(Vector3 from, Vector3 motion, bool shell = false) const;
    Vector3 Slide(Vector3 position, Vector3 motion, Pass pass, PassState& state) const;
    Vector3 DownPass(Vector3 position, float fall, float probe, PassState& state) const;
    // After a Move lifted by its rising ground: stands on that ground again if it is still under
    // the capsule within `lift` and a skin.
    Vector3 FollowGround(Vector3 position, float lift, PassState& state) const;
    // How far the ground stood on in the last Move has risen since (0 when it has not, or is gone).
    float GroundRise() const;
    void KeepGroundHeight();
    bool TryStep(Vector3 start, Vector3 horizontal, Vector3& result, PassState& state) const;
    Vector3 PushOut(Vector3 position, PassState* state, bool keepSkin) const;
    // Records when a sweep left the capsule closer than a skin to what it hit.
    void NoteGap(const Hit& hit, float travel, Vector3 direction) const;
    bool IsWalkable(Vector3 normal) const { return normal.y >= _cosSlopeLimit - 1e-5f; }
    // What a hit below gives to stand on: walkable ground, an edge that holds the capsule (see the
    // source), or nothing.
    enum class Footing { None, Surface, Edge };
    Footing FootingOn(const Hit& hit) const;
    void Land(PassState& state, const Hit& hit) const;
    void Finish(Vector3 center);

    PhysicsWorld& _world;
    detail::ColliderBody& _body;
    CharacterController& _controller;
    btConvexShape* _shape;
    float _radius;
    float _halfSegment;  // centre to the centre of either end sphere
    float _skin;
    float _stepOffset;
    float _cosSlopeLimit;
    bool _hasStandReference;  // the last Move was grounded, at this height
    float _standReference;
    detail::QueryFilter _filter;
    mutable bool _tight = false;  // some sweep left less than a skin: recover against the skin
};

}  // namespace engine
