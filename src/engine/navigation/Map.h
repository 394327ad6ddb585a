#pragma once

#include <vector>

#include "engine/core/System.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/Surface.h"

namespace Engine::Navigation {

/// Keeps the mesh in line with the live areas, and walks the agents. For this folder's own use.
class Map : public System {
public:
    void Step(Phase phase) override;

    void Add(NavArea& area);
    void Remove(NavArea& area);
    void Add(NavAgent& agent) { m_agents.Add(agent, agent.m_place); }
    void Remove(NavAgent& agent) { m_agents.Remove(agent.m_place); }

    /// Built now if need be. Good until the next call.
    const Surface& GetSurface();
    bool IsStale() const { return m_isStale; }
    /// Builds nothing.
    bool HasGroundNear(Vec3 point);

private:
    void WatchAreas();
    std::vector<Footprint> Footprints();
    void ChooseSidesteps();

    LiveList<NavArea> m_areas;
    LiveList<NavAgent> m_agents;
    std::vector<NavAgent*> m_avoiders;
    bool m_isStale = true;
    bool m_isForeseen = false;  ///< since it went stale
    Surface m_surface;
};

}  // namespace Engine::Navigation
