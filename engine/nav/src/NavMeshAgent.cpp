/*
 * Ties a component to a slot in the Detour crowd. TryJoinCrowd snaps the object to the mesh, takes
 * a slot and records it in both _crowdIndex and the world's slot table; LeaveCrowd undoes this.
 * Speed, destination and the stopped flag live in the component, so they can be set without a slot
 * and are applied on joining. The methods that steer the crowd therefore check for a slot and a
 * mesh first and otherwise leave it alone.
 */
#include "engine/nav/NavMeshAgent.h"

#include <cmath>
#include <cstring>
#include <string>

#include "NavWorld.h"
#include "engine/core/Debug.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/nav/NavigationSystem.h"

namespace engine {
namespace {

// How far from the agent (or its destination) the mesh is looked for.
constexpr Vector3 kSearchExtents{2.0f, 4.0f, 2.0f};

}  // namespace

void NavMeshAgent::Reflect(Fields& fields) {
    fields.Field("speed", _speed);
    fields.Field("acceleration", _acceleration);
    fields.Field("radius", _radius);
    fields.Field("height", _height);
    fields.Field("baseOffset", _baseOffset);
    fields.Field("stoppingDistance", _stoppingDistance);
    fields.Field("autoTraverseOffMeshLink", _autoTraverseOffMeshLink);
}

void NavMeshAgent::Awake() {
    NavigationSystem::Install();
    // Written as a negated comparison so that NaN is caught too, as it is for the speed below.
    if (!(_radius > 0.0f) || _radius > NavWorld::kMaxAgentRadius) {
        Debug::LogError("NavMeshAgent on '" + GetGameObject().Name() + "': radius " + std::to_string(_radius) +
                        " is outside 0..1; 0.5 is used");
        _radius = 0.5f;
    }
    if (!(_speed >= 0.0f)) {
        _speed = 0.0f;
    }
}

void NavMeshAgent::OnEnable() {
    NavWorld::Get().Register(this);
    // Gives the agent a fresh try, and a fresh log message, even on a mesh where it failed before.
    _joinFailed = false;
}

void NavMeshAgent::OnDisable() {
    // The slot is given up before the agent is unregistered, so the crowd's slot table does not
    // keep pointing at a disabled component. A link being crossed is abandoned, but the
    // destination stays and is requested again on the next join.
    LeaveCrowd();
    _onLink = false;
    if (NavWorld* world = NavWorld::Existing()) {
        world->Unregister(this);
    }
}

// Returns false without marking a failure when there is no mesh, since the agent is then merely
// waiting. A failure on an existing mesh is remembered together with that mesh's generation.
bool NavMeshAgent::TryJoinCrowd(Vector3 at) {
    NavWorld* world = NavWorld::Existing();
    if (world == nullptr || !world->HasMesh()) {
        return false;
    }
    dtPolyRef ref = 0;
    Vector3 onMesh;
    if (!world->FindNearest(at, kSearchExtents, ref, onMesh)) {
        // Logs once per mesh: a repeated failure on the same generation stays silent, while a
        // newly built mesh is reported again.
        if (!_joinFailed || _meshGeneration != world->Generation()) {
            Debug::LogError("NavMeshAgent on '" + GetGameObject().Name() + "': no navigation mesh near " +
                            Debug::Describe(at) + "; it stays put");
        }
        _joinFailed = true;
        _meshGeneration = world->Generation();
        return false;
    }
    dtCrowdAgentParams params{};
    params.radius = _radius;
    params.height = _height;
    params.maxAcceleration = _acceleration;
    params.maxSpeed = _speed;
    // Both ranges grow with the agent: a radius of 0.5 looks 6 units around for neighbours and
    // walls and 15 units along the path for shortcuts.
    params.collisionQueryRange = _radius * 12.0f;
    params.pathOptimizationRange = _radius * 30.0f;
    params.separationWeight = 2.0f;
    params.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION |
                         DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
    params.obstacleAvoidanceType = 0;
    params.queryFilterType = 0;
    const float position[3] = {onMesh.x, onMesh.y, onMesh.z};
    const int index = world->Crowd()->addAgent(position, &params);
    // addAgent returns -1 when no slot is free.
    if (index < 0) {
        if (!_joinFailed) {
            Debug::LogError("NavMeshAgent on '" + GetGameObject().Name() + "': the crowd is full (" +
                            std::to_string(NavWorld::kMaxAgents) + " agents); it stays put");
        }
        _joinFailed = true;
        _meshGeneration = world->Generation();
        return false;
    }
    _crowdIndex = index;
    _joinFailed = false;
    // Lets the world find the component from a crowd index; LeaveCrowd must clear the same entry.
    world->SetSlot(index, this);
    GetTransform().SetPosition(onMesh + Vector3(0, _baseOffset, 0));
    // A destination set while waiting, or kept through a warp or a link, is taken up here. A
    // stopped agent joins but stands still until SetIsStopped(false).
    if (_hasDestination && !_isStopped) {
        RequestMove();
    }
    return true;
}

void NavMeshAgent::LeaveCrowd() {
    NavWorld* world = NavWorld::Existing();
    if (_crowdIndex >= 0 && world != nullptr && world->HasMesh()) {
        world->Crowd()->removeAgent(_crowdIndex);
        world->SetSlot(_crowdIndex, nullptr);
    }
    // Reset even when the mesh is already gone, because an old index would name some other agent's
    // slot in the next crowd.
    _crowdIndex = -1;
    _velocity = Vector3::Zero();
}

void NavMeshAgent::RequestMove() {
    NavWorld* world = NavWorld::Existing();
    if (_crowdIndex < 0 || world == nullptr || !world->HasMesh()) {
        return;
    }
    // The crowd wants the target as a polygon and a point on it, so the raw destination is snapped
    // to the mesh first. _destination itself keeps the value the caller gave.
    dtPolyRef ref = 0;
    Vector3 target;
    if (!world->FindNearest(_destination, kSearchExtents, ref, target)) {
        Debug::LogError("NavMeshAgent on '" + GetGameObject().Name() + "': the destination " +
                        Debug::Describe(_destination) + " is off the navigation mesh; it stays where it is");
        return;
    }
    const float position[3] = {target.x, target.y, target.z};
    world->Crowd()->requestMoveTarget(_crowdIndex, ref, position);
}

void NavMeshAgent::HaltInCrowd() {
    NavWorld* world = NavWorld::Existing();
    if (_crowdIndex < 0 || world == nullptr || !world->HasMesh()) {
        return;
    }
    world->Crowd()->resetMoveTarget(_crowdIndex);
    // resetMoveTarget alone lets the agent coast to a halt; a stop is at once.
    if (dtCrowdAgent* agent = world->Crowd()->getEditableAgent(_crowdIndex)) {
        // The crowd changes vel towards nvel no faster than the maximum acceleration allows, so a
        // leftover vel would carry the agent on for some frames. The two wanted velocities are
        // cleared with it.
        std::memset(agent->vel, 0, sizeof agent->vel);
        std::memset(agent->nvel, 0, sizeof agent->nvel);
        std::memset(agent->dvel, 0, sizeof agent->dvel);
    }
    _velocity = Vector3::Zero();
}

void NavMeshAgent::ApplyParameters() {
    NavWorld* world = NavWorld::Existing();
    if (_crowdIndex < 0 || world == nullptr || !world->HasMesh()) {
        return;
    }
    const dtCrowdAgent* agent = world->Crowd()->getAgent(_crowdIndex);
    // updateAgentParameters replaces the whole set, so the current values are copied and only the
    // speed is changed.
    dtCrowdAgentParams params = agent->params;
    params.maxSpeed = _speed;
    world->Crowd()->updateAgentParameters(_crowdIndex, &params);
}

bool NavMeshAgent::SetDestination(Vector3 target) {
    _destination = target;
    _hasDestination = true;
    // While stopped the destination is only stored; the request follows when the agent is
    // released.
    if (!_isStopped) {
        RequestMove();
    }
    return true;
}

void NavMeshAgent::SetSpeed(float speed) {
    // Negative values and NaN both fail the comparison and become 0.
    _speed = speed >= 0.0f ? speed : 0.0f;
    ApplyParameters();
}

void NavMeshAgent::SetIsStopped(bool stopped) {
    // Setting the same value again must not restart the path request.
    if (_isStopped == stopped) {
        return;
    }
    _isStopped = stopped;
    if (stopped) {
        HaltInCrowd();
    } else if (_hasDestination) {
        RequestMove();
    }
}

Vector3 NavMeshAgent::NextPosition() const {
    NavWorld* world = NavWorld::Existing();
    if (_crowdIndex >= 0 && world != nullptr && world->HasMesh()) {
        // npos is the crowd's own point on the mesh, without baseOffset; the fallback takes the
        // offset off the transform so both give the feet.
        const float* p = world->Crowd()->getAgent(_crowdIndex)->npos;
        return Vector3(p[0], p[1], p[2]);
    }
    return GetTransform().Position() - Vector3(0, _baseOffset, 0);
}

float NavMeshAgent::RemainingDistance() const {
    // Measured in a straight line to the destination as given, so a route around a wall can be
    // much longer than this value.
    return _hasDestination ? Vector3::Distance(NextPosition(), _destination) : 0.0f;
}

void NavMeshAgent::CompleteOffMeshLink() {
    if (!_onLink) {
        return;
    }
    // Cleared before joining, so the agent is off the link whether or not the join succeeds. A
    // successful join also places the transform and requests the kept destination.
    _onLink = false;
    _velocity = Vector3::Zero();
    if (!TryJoinCrowd(_link.EndPos)) {
        // The link's end is off the mesh (or there is no mesh any more): stand where the link ended.
        GetTransform().SetPosition(_link.EndPos + Vector3(0, _baseOffset, 0));
    }
}

bool NavMeshAgent::Warp(Vector3 position) {
    NavWorld* world = NavWorld::Existing();
    dtPolyRef ref = 0;
    Vector3 onMesh;
    // The search comes before anything is given up, so an agent with no mesh near the target keeps
    // its slot, its link and its place.
    if (world == nullptr || !world->FindNearest(position, kSearchExtents, ref, onMesh)) {
        return false;
    }
    // Leaving first frees the agent's slot, so even in a full crowd there is room for it to join
    // again at the new point.
    LeaveCrowd();
    _onLink = false;
    return TryJoinCrowd(onMesh);
}

PEAKRUN_REGISTER_COMPONENT(NavMeshAgent);

}  // namespace engine
