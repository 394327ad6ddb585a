#include "engine/navigation/Map.h"

#include "engine/core/Time.h"
#include "engine/navigation/Baking.h"

namespace Engine::Navigation {
namespace {

constexpr float kPassingGap = 0.8f;  ///< units between agents that avoid each other
constexpr float kNoticeRange = 2;    ///< units
constexpr float kDeadAhead = 0.01f;  ///< units to either side

}  // namespace

void Map::Add(NavArea& area) {
    m_areas.Add(area, area.m_place);
    m_isStale = true;
}

void Map::Remove(NavArea& area) {
    m_areas.Remove(area.m_place);
    m_isStale = true;
}

std::vector<Footprint> Map::Footprints() {
    std::vector<Footprint> footprints;
    m_areas.ForEach([&](NavArea& area) { footprints.push_back(area.GetFootprint()); });
    return footprints;
}

const Surface& Map::GetSurface() {
    if (!std::exchange(m_isStale, false)) return m_surface;
    m_isForeseen = false;
    std::vector<Footprint> footprints;
    m_areas.ForEach([&](NavArea& area) { footprints.push_back(area.m_lastSeen = area.GetFootprint()); });
    m_surface.Update(footprints);
    return m_surface;
}

bool Map::HasGroundNear(Vec3 point) {
    bool found = false;
    m_areas.ForEach([&](const NavArea& area) {
        found = found || (!area.m_isObstacle && DistanceBeyond(area.GetFootprint(), Flat(point)) <= kReach);
    });
    return found;
}

void Map::Step(Phase phase) {
    // An area that comes or goes, at a purchase say, has the tiles it changes built beside the rest of the frame.
    if (phase < Phase::Agents && m_isStale && !std::exchange(m_isForeseen, true)) m_surface.Foresee(Footprints());
    if (phase != Phase::Agents) return;
    WatchAreas();
    // Kept up to date whether or not anybody walks yet, so that the first walker does not wait for the whole mesh.
    GetSurface();

    const float seconds = Time::DeltaTime();
    m_avoiders.clear();
    m_agents.ForEach([&](NavAgent& agent) {
        const Surface& surface = GetSurface();
        agent.Settle(surface);
        agent.Advance(surface, seconds);
        if (agent.m_avoidOthers && agent.m_isOnMesh) m_avoiders.push_back(&agent);
    });
    ChooseSidesteps();
}

// A building that springs up changes in every frame: the mesh waits until it has come to rest.
void Map::WatchAreas() {
    m_areas.ForEach([&](NavArea& area) {
        const Footprint footprint = area.GetFootprint();
        const bool isMoving = footprint != area.m_lastSeen;
        if (isMoving) area.m_lastSeen = footprint;
        if (std::exchange(area.m_isMoving, isMoving) && !isMoving) m_isStale = true;
    });
}

// Avoiding only shifts an agent beside its path and never holds it up, so that every walk still ends.
void Map::ChooseSidesteps() {
    std::ranges::stable_sort(m_avoiders, {}, [](const NavAgent* agent) { return agent->m_position.x; });
    const auto giveWay = [](NavAgent& agent, const NavAgent& other, bool goesFirst) {
        if (!agent.HasPath()) return;
        const Vec3 heading = agent.Heading();
        const Vec3 right(heading.z, 0, -heading.x);
        const float aside = glm::dot(other.m_position - agent.m_position, right);
        const float lacking = (kPassingGap - std::abs(aside)) * (other.HasPath() ? 0.5f : 1);
        if (lacking <= 0) return;
        // Those that meet keep right; of two that go the same way, one takes each side.
        const bool rightByCustom = goesFirst || glm::dot(heading, other.Heading()) <= 0;
        const bool toRight = std::abs(aside) < kDeadAhead ? rightByCustom : aside < 0;
        agent.m_wantedSidestep =
            ClampLength(agent.m_wantedSidestep + right * (toRight ? lacking : -lacking), kPassingGap);
    };
    for (auto a = m_avoiders.begin(); a != m_avoiders.end(); ++a) {
        const Vec3 here = (*a)->m_position;
        for (auto b = a + 1; b != m_avoiders.end() && (*b)->m_position.x - here.x < kNoticeRange; ++b) {
            if (SquaredLength((*b)->m_position - here) > kNoticeRange * kNoticeRange) continue;
            giveWay(**a, **b, true);
            giveWay(**b, **a, false);
        }
    }
}

}  // namespace Engine::Navigation
