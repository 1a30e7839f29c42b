/*
 * Owns the Detour mesh, its query and the crowd, and tracks the agents that use them. Get creates
 * the single world on demand, while Existing may return null. SetMesh replaces everything at once
 * and raises the generation. Agents are held as raw pointers and stay registered when a mesh goes,
 * so each must unregister before it dies.
 */
#include "NavWorld.h"

#include <algorithm>
#include <memory>

#include "engine/nav/NavMeshAgent.h"

namespace engine {
namespace {

std::unique_ptr<NavWorld>& Slot() {
    static std::unique_ptr<NavWorld> world;
    return world;
}

}  // namespace

NavWorld& NavWorld::Get() {
    if (!Slot()) {
        Slot() = std::make_unique<NavWorld>();
    }
    return *Slot();
}

NavWorld* NavWorld::Existing() {
    return Slot().get();
}

void NavWorld::Destroy() {
    Slot().reset();
}

NavWorld::~NavWorld() {
    // Agents can outlive the world, so they must not keep an index into a crowd that is about to
    // be freed.
    for (NavMeshAgent* agent : _agents) {
        agent->_crowdIndex = -1;
        agent->_onLink = false;
    }
    FreeMesh();
}

void NavWorld::FreeMesh() {
    // The crowd and the query point into the mesh, so they go first. Detour's free functions
    // accept null, which lets SetMesh call this half way through.
    dtFreeCrowd(_crowd);
    dtFreeNavMeshQuery(_query);
    dtFreeNavMesh(_mesh);
    _crowd = nullptr;
    _query = nullptr;
    _mesh = nullptr;
    std::fill(_slots.begin(), _slots.end(), nullptr);
}

bool NavWorld::SetMesh(unsigned char* data, int dataSize, const Scene* owner, std::vector<OffMeshLinkData> links,
                       int polygonCount, double buildMilliseconds) {
    ClearMesh();
    _mesh = dtAllocNavMesh();
    if (_mesh == nullptr || dtStatusFailed(_mesh->init(data, dataSize, DT_TILE_FREE_DATA))) {
        // The mesh takes the data only when init succeeds, so here it is still ours to free. Past
        // this point FreeMesh frees it along with the mesh.
        dtFree(data);
        FreeMesh();
        return false;
    }
    _query = dtAllocNavMeshQuery();
    _crowd = dtAllocCrowd();
    if (_query == nullptr || _crowd == nullptr || dtStatusFailed(_query->init(_mesh, 2048)) ||
        !_crowd->init(kMaxAgents, kMaxAgentRadius, _mesh)) {
        FreeMesh();
        return false;
    }
    // A polygon passes if it has at least one flag set; one with flags 0 is still refused.
    _filter.setIncludeFlags(0xffff);
    _filter.setExcludeFlags(0);
    _owner = owner;
    _links = std::move(links);
    _polygonCount = polygonCount;
    _buildMilliseconds = buildMilliseconds;
    ++_generation;
    return true;
}

void NavWorld::ClearMesh() {
    for (NavMeshAgent* agent : _agents) {
        agent->_crowdIndex = -1;
        agent->_onLink = false;
        // Lets agents that could not join the old mesh try again on the next one.
        agent->_joinFailed = false;
    }
    FreeMesh();
    _owner = nullptr;
    _links.clear();
    _polygonCount = 0;
}

bool NavWorld::FindNearest(Vector3 point, Vector3 extents, dtPolyRef& ref, Vector3& nearest) const {
    ref = 0;
    if (_query == nullptr) {
        return false;
    }
    const float center[3] = {point.x, point.y, point.z};
    const float half[3] = {extents.x, extents.y, extents.z};
    float found[3] = {point.x, point.y, point.z};
    // Succeeds with ref 0 when nothing is near: the ref is the answer.
    if (dtStatusFailed(_query->findNearestPoly(center, half, &_filter, &ref, found)) || ref == 0) {
        ref = 0;
        return false;
    }
    nearest = Vector3(found[0], found[1], found[2]);
    return true;
}

void NavWorld::Register(NavMeshAgent* agent) {
    // A second entry would have the agent updated twice a frame.
    if (std::find(_agents.begin(), _agents.end(), agent) == _agents.end()) {
        _agents.push_back(agent);
    }
}

void NavWorld::Unregister(NavMeshAgent* agent) {
    _agents.erase(std::remove(_agents.begin(), _agents.end(), agent), _agents.end());
    // The slot is emptied too, or AgentInSlot would hand out a pointer to a dead agent.
    for (NavMeshAgent*& slot : _slots) {
        if (slot == agent) {
            slot = nullptr;
        }
    }
}

NavMeshAgent* NavWorld::AgentInSlot(int index) const {
    return index >= 0 && index < kMaxAgents ? _slots[static_cast<std::size_t>(index)] : nullptr;
}

void NavWorld::SetSlot(int index, NavMeshAgent* agent) {
    if (index >= 0 && index < kMaxAgents) {
        _slots[static_cast<std::size_t>(index)] = agent;
    }
}

}  // namespace engine
