#pragma once
// NavMeshAgent: walks its object over the navigation mesh to a destination, steered by the crowd
// (DetourCrowd) together with every other agent.
//
// Contract
// - While enabled on an active object it is an agent of the current mesh, placed at the nearest
//   point of the mesh to its transform (less baseOffset). No mesh yet: it joins when one is built.
//   No mesh near it: logged once, and it stays put.
// - The navigation system moves it after Update (Runtime.h, step 7) by the scaled frame time, so a
//   paused game (time scale 0) freezes it; the transform is set to the agent's point raised by
//   baseOffset. Move an agent elsewhere with Warp, not through its transform.
// - SetDestination is answered one frame later (the path is searched during the next update). A
//   destination that cannot be reached is walked towards as far as the mesh allows.
// - IsStopped halts it at once (no coasting) and keeps the destination; clearing it walks on.
// - Off-mesh links: when the agent reaches a link it leaves the crowd and IsOnOffMeshLink() turns
//   true with the link's ends. With autoTraverseOffMeshLink it crosses in a straight line at its speed
//   by itself; without, game code moves the transform and calls CompleteOffMeshLink(), which puts
//   the agent back on the mesh at the link's end and walks on to the destination.
// - Velocity: the crowd's velocity; on a link, the transform's movement over the last frame.
//
// Fields: speed, acceleration, radius, height, baseOffset, stoppingDistance, autoTraverseOffMeshLink.

#include "engine/core/Behaviour.h"
#include "engine/core/Vector3.h"
#include "engine/nav/OffMeshLinkData.h"

namespace engine {

class NavWorld;
class NavigationSystem;

class NavMeshAgent final : public Behaviour {
public:
    bool SetDestination(Vector3 target);
    Vector3 Destination() const { return _destination; }
    bool HasDestination() const { return _hasDestination; }

    float Speed() const { return _speed; }
    void SetSpeed(float speed);
    float Acceleration() const { return _acceleration; }
    float Radius() const { return _radius; }
    float BaseOffset() const { return _baseOffset; }
    float StoppingDistance() const { return _stoppingDistance; }

    bool IsStopped() const { return _isStopped; }
    void SetIsStopped(bool stopped);

    Vector3 Velocity() const { return _velocity; }
    // The agent's point on the mesh (its feet), or the transform's less baseOffset off the mesh.
    Vector3 NextPosition() const;
    // Straight distance to the destination (0 without one).
    float RemainingDistance() const;

    bool AutoTraverseOffMeshLink() const { return _autoTraverseOffMeshLink; }
    void SetAutoTraverseOffMeshLink(bool automatic) { _autoTraverseOffMeshLink = automatic; }
    bool IsOnOffMeshLink() const { return _onLink; }
    OffMeshLinkData CurrentOffMeshLinkData() const { return _onLink ? _link : OffMeshLinkData{}; }
    // Ends the current link: the agent stands at its end on the mesh and walks on. Does nothing off a link.
    void CompleteOffMeshLink();

    // Moves the agent to the mesh point nearest `position`; false (and unmoved) when none is near.
    bool Warp(Vector3 position);
    // Steered by the crowd now (not on a link, not waiting for a mesh).
    bool IsOnNavMesh() const { return _crowdIndex >= 0; }

    void Reflect(Fields& fields) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class NavWorld;
    friend class NavigationSystem;

    bool TryJoinCrowd(Vector3 at);
    void LeaveCrowd();
    void RequestMove();
    void HaltInCrowd();
    void ApplyParameters();

    float _speed = 3.5f;
    float _acceleration = 8.0f;
    float _radius = 0.5f;
    float _height = 2.0f;
    float _baseOffset = 0.0f;
    float _stoppingDistance = 0.0f;
    bool _autoTraverseOffMeshLink = true;

    int _crowdIndex = -1;
    unsigned _meshGeneration = 0;  // the mesh a failed join was tried on (no retry on the same one)
    bool _joinFailed = false;
    Vector3 _destination;
    bool _hasDestination = false;
    bool _isStopped = false;
    Vector3 _velocity;
    bool _onLink = false;
    OffMeshLinkData _link;
    Vector3 _lastLinkPosition;
};

}  // namespace engine
