/*
 * Moves the agents each frame, once a surface has installed the system. AfterUpdate first lets
 * waiting agents join the crowd, then takes those near an off-mesh link out of it, steps the
 * crowd, and last writes positions and velocities back to the agents. An agent is thus steered
 * either by the crowd or by its link, told apart by _crowdIndex and _onLink. The mesh lives in
 * NavWorld, and without one nothing happens.
 */
#include "engine/nav/NavigationSystem.h"

#include <DetourCommon.h>

#include <cmath>
#include <vector>

#include "NavWorld.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/nav/NavMeshAgent.h"

namespace engine {
namespace {

struct SystemState {
    NavigationSystem System;
    bool Installed = false;
};

SystemState& State() {
    static SystemState state;
    return state;
}

// The poly before `connection` on the agent's corridor: Detour needs it to tell the link's ends apart.
dtPolyRef PolyBefore(const dtCrowdAgent& agent, dtPolyRef connection) {
    const dtPolyRef* path = agent.corridor.getPath();
    const int count = agent.corridor.getPathCount();
    // Starts at 1 because the first polygon has none before it. On a path A, B, L, C the
    // connection L gives B; if it is not found, the corridor's first polygon stands in.
    for (int i = 1; i < count; ++i) {
        if (path[i] == connection) {
            return path[i - 1];
        }
    }
    return agent.corridor.getFirstPoly();
}

}  // namespace

// Hands an agent that is about to reach an off-mesh link to game code, before the crowd's own
// straight-line traversal (which nothing could pause or complete) takes it. The crowd starts its own
// within 2.25 radii of the link, from the same position: ours looks a frame's walk further.
void NavigationSystem::TakeOverLinks(NavWorld& world, float deltaTime) {
    dtCrowd& crowd = *world.Crowd();
    for (int index = 0; index < NavWorld::kMaxAgents; ++index) {
        NavMeshAgent* owner = world.AgentInSlot(index);
        const dtCrowdAgent* agent = crowd.getAgent(index);
        // Without corners the index of the last one would be -1, so such agents are passed over
        // here.
        if (owner == nullptr || agent == nullptr || !agent->active || agent->state != DT_CROWDAGENT_STATE_WALKING ||
            agent->ncorners == 0) {
            continue;
        }
        // Detour cuts the corner list off after an off-mesh connection, so a link ahead can only
        // be the last corner.
        const int last = agent->ncorners - 1;
        if ((agent->cornerFlags[last] & DT_STRAIGHTPATH_OFFMESH_CONNECTION) == 0) {
            continue;
        }
        // With radius 0.5, speed 3.5 and a frame of 0.02 s this is 1.125 + 0.07 = 1.195 m,
        // measured horizontally.
        const float reach = agent->params.radius * 2.25f + agent->params.maxSpeed * deltaTime;
        if (dtVdist2DSqr(agent->npos, &agent->cornerVerts[last * 3]) > reach * reach) {
            continue;
        }
        const dtPolyRef connection = agent->cornerPolys[last];
        float start[3];
        float end[3];
        // Detour orders the two ends by the polygon the agent comes from, so a two-way link walked
        // backwards gets its ends swapped.
        if (dtStatusFailed(world.Mesh()->getOffMeshConnectionPolyEndPoints(PolyBefore(*agent, connection),
                                                                             connection, start, end))) {
            continue;
        }
        const Vector3 here = owner->GetTransform().Position();
        owner->LeaveCrowd();
        owner->_onLink = true;
        owner->_link = OffMeshLinkData{Vector3(start[0], start[1], start[2]), Vector3(end[0], end[1], end[2]), true};
        // Gives AfterUpdate a starting point, so that the first velocity on the link is not
        // measured from an old position.
        owner->_lastLinkPosition = here;
    }
}

void NavigationSystem::Install() {
    SystemState& state = State();
    // Each surface calls this on Awake, and the flag keeps the system from being added twice. The
    // system is static, so the pointer stays valid.
    if (!state.Installed) {
        state.Installed = true;
        Runtime::AddSystem(&state.System);
    }
}

bool NavigationSystem::IsInstalled() {
    return State().Installed;
}

void NavigationSystem::AfterUpdate(float deltaTime) {
    NavWorld* world = NavWorld::Existing();
    if (world == nullptr || !world->HasMesh()) {
        return;
    }
    // Copied: joining can log, and a log handler must not change the list being walked.
    const std::vector<NavMeshAgent*> agents = world->Agents();
    for (NavMeshAgent* agent : agents) {
        // After a failed join an agent waits for a new mesh generation instead of trying, and
        // perhaps logging, every frame.
        if (agent->_crowdIndex < 0 && !agent->_onLink &&
            (!agent->_joinFailed || agent->_meshGeneration != world->Generation())) {
            agent->TryJoinCrowd(agent->GetTransform().Position() - Vector3(0, agent->_baseOffset, 0));
        }
    }
    // Joining above still happens while paused. The test also keeps the velocity below from
    // dividing by zero.
    if (!(deltaTime > 0.0f)) {
        return;  // paused: nothing walks
    }
    // Must run before the crowd's update, which would otherwise start its own traversal of the
    // link.
    TakeOverLinks(*world, deltaTime);
    world->Crowd()->update(deltaTime, nullptr);

    for (NavMeshAgent* agent : agents) {
        if (agent->_crowdIndex >= 0) {
            const dtCrowdAgent* crowdAgent = world->Crowd()->getAgent(agent->_crowdIndex);
            agent->GetTransform().SetPosition(
                Vector3(crowdAgent->npos[0], crowdAgent->npos[1] + agent->_baseOffset, crowdAgent->npos[2]));
            agent->_velocity = Vector3(crowdAgent->vel[0], crowdAgent->vel[1], crowdAgent->vel[2]);
        } else if (agent->_onLink) {
            Transform& transform = agent->GetTransform();
            // With the flag off, nothing here moves the agent or ends the link; its velocity is
            // still measured from how far its transform moved.
            if (agent->_autoTraverseOffMeshLink) {
                const Vector3 end = agent->_link.EndPos + Vector3(0, agent->_baseOffset, 0);
                transform.SetPosition(Vector3::MoveTowards(transform.Position(), end, agent->_speed * deltaTime));
            }
            const Vector3 now = transform.Position();
            agent->_velocity = (now - agent->_lastLinkPosition) / deltaTime;
            agent->_lastLinkPosition = now;
            // The limit is a squared distance, so 1e-6 means within 1 mm of the end.
            if (agent->_autoTraverseOffMeshLink &&
                (now - (agent->_link.EndPos + Vector3(0, agent->_baseOffset, 0))).SqrMagnitude() < 1e-6f) {
                agent->CompleteOffMeshLink();
            }
        }
    }
}

void NavigationSystem::SceneUnloading(Scene& scene) {
    NavWorld* world = NavWorld::Existing();
    // The world keeps a bare pointer to its scene, so the mesh has to go before the scene does.
    if (world != nullptr && world->Owner() == &scene) {
        world->ClearMesh();
    }
}

void NavigationSystem::Shutdown() {
    NavWorld::Destroy();
    // Lets a later Install add the system again.
    State().Installed = false;
}

}  // namespace engine
