#pragma once
// NavWorld: the current Detour mesh, its query object and the crowd, plus the agents that want to
// walk on it. One per run, created on first use; NavigationSystem::Shutdown destroys it.

#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <vector>

#include "engine/core/Vector3.h"
#include "engine/nav/OffMeshLinkData.h"

namespace engine {

class NavMeshAgent;
class Scene;

class NavWorld {
public:
    static constexpr int kMaxAgents = 256;
    static constexpr float kMaxAgentRadius = 1.0f;

    static NavWorld& Get();
    static NavWorld* Existing();
    static void Destroy();

    NavWorld() = default;
    ~NavWorld();
    NavWorld(const NavWorld&) = delete;
    NavWorld& operator=(const NavWorld&) = delete;

    // Takes over `data` (dtAlloc'd tile data) as the new mesh; agents on the old one rejoin.
    bool SetMesh(unsigned char* data, int dataSize, const Scene* owner, std::vector<OffMeshLinkData> links,
                 int polygonCount, double buildMilliseconds);
    void ClearMesh();

    bool HasMesh() const { return _crowd != nullptr; }
    const Scene* Owner() const { return _owner; }
    unsigned Generation() const { return _generation; }
    dtNavMesh* Mesh() const { return _mesh; }
    dtNavMeshQuery* Query() const { return _query; }
    dtCrowd* Crowd() const { return _crowd; }
    const dtQueryFilter& Filter() const { return _filter; }
    const std::vector<OffMeshLinkData>& Links() const { return _links; }
    int PolygonCount() const { return _polygonCount; }
    double LastBuildMilliseconds() const { return _buildMilliseconds; }

    // The nearest polygon to `point` within `extents` (half sizes); false when none is.
    bool FindNearest(Vector3 point, Vector3 extents, dtPolyRef& ref, Vector3& nearest) const;

    void Register(NavMeshAgent* agent);
    void Unregister(NavMeshAgent* agent);
    const std::vector<NavMeshAgent*>& Agents() const { return _agents; }
    // The agent that holds crowd slot `index`, or null.
    NavMeshAgent* AgentInSlot(int index) const;
    void SetSlot(int index, NavMeshAgent* agent);

private:
    void FreeMesh();

    dtNavMesh* _mesh = nullptr;
    dtNavMeshQuery* _query = nullptr;
    dtCrowd* _crowd = nullptr;
    dtQueryFilter _filter;
    const Scene* _owner = nullptr;
    unsigned _generation = 0;
    int _polygonCount = 0;
    double _buildMilliseconds = 0.0;
    std::vector<OffMeshLinkData> _links;
    std::vector<NavMeshAgent*> _agents;  // registered while enabled; they unregister themselves
    std::vector<NavMeshAgent*> _slots = std::vector<NavMeshAgent*>(kMaxAgents, nullptr);
};

}  // namespace engine
