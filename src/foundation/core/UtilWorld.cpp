// The helpers of Util.h that ask the physics or the navigation.

#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "foundation/core/Presentation.h"
#include "foundation/core/Util.h"

using Engine::Vec2;
using Engine::Vec3;

namespace Util {
namespace {

Vec3 RandomPointIn(const Engine::Bounds& bounds) {
    return RandomBetween(bounds.Min(), bounds.Max());
}

}  // namespace

Vec3 RandomPointInBoxVolume(const Engine::BoxCollider& box) {
    return RandomPointIn(box.WorldBounds());
}

Vec2 RandomPointInBoxArea2D(const Engine::BoxCollider2D& box) {
    return XYtoV2(RandomPointIn(box.WorldBounds()));
}

bool ArrivedAtDestination(const Engine::NavAgent& agent) {
    // The cheap test first: one that still walks has not arrived, however near it is.
    return (!agent.HasPath() || agent.Velocity() == Vec3(0)) && agent.RemainingDistance() <= agent.m_stoppingDistance;
}

void StopNavigationAgent(Engine::NavAgent* agent) {
    if (!agent) return;
    agent->ResetPath();
    agent->SetVelocity(Vec3(0));
    agent->m_isStopped = true;
    agent->m_updatePosition = true;
    agent->m_updateRotation = !Presentation::Is2D();
}

bool SafeSetDestination(Engine::NavAgent* agent, Vec3 target) {
    if (!agent || !agent->IsLive() || !agent->IsOnMesh()) return false;
    agent->m_isStopped = false;
    return agent->SetDestination(target);
}

}  // namespace Util
