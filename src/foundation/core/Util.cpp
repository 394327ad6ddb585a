#include "foundation/core/Util.h"

#include <cctype>

#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "foundation/core/Presentation.h"

using Engine::Object;
using Engine::Vec2;
using Engine::Vec3;

namespace Util {
namespace {

Vec3 RandomBetween(Vec3 min, Vec3 max) {
    return {Random({min.x, max.x}), Random({min.y, max.y}), Random({min.z, max.z})};
}

Vec3 RandomPointIn(const Engine::Bounds& bounds) {
    return RandomBetween(bounds.Min(), bounds.Max());
}

void CollectContaining(Object& object, std::string_view word, bool caseSensitive, std::vector<Object*>& found) {
    const auto same = [&](unsigned char a, unsigned char b) {
        return caseSensitive ? a == b : std::tolower(a) == std::tolower(b);
    };
    if (!std::ranges::search(object.Name(), word, same).empty()) found.push_back(&object);
    for (Object* child : object.Children()) CollectContaining(*child, word, caseSensitive, found);
}

}  // namespace

float Random(Vec2 range) {
    return Engine::Random::Float(range.x, range.y);
}

Vec3 RandomizeRotation(Vec3 origin, Vec3 minOffset, Vec3 maxOffset) {
    return Engine::Euler(RandomBetween(minOffset, maxOffset)) * origin;
}

Vec3 RandomPosByY(Vec3 origin) {
    return RandomizeRotation(origin, {0, 0, 0}, {0, 360, 0});
}

Vec3 RandomStroll(Vec3 origin) {
    constexpr float kReach = 5;  ///< units, for each of the two draws
    const Vec3 inside = Engine::Random::InsideUnitSphere();
    return origin + XZtoV3(inside + Engine::Random::OnUnitSphere()) * kReach;
}

Vec3 GetRandomDirection(Vec3 forward, float angle) {
    return Engine::Normalized(forward + Engine::Random::InsideUnitSphere() * std::tan(glm::radians(angle)));
}

Vec3 RandomPointInBoxVolume(const Engine::BoxCollider& box) {
    return RandomPointIn(box.WorldBounds());
}

Vec2 RandomPointInBoxArea2D(const Engine::BoxCollider2D& box) {
    return XYtoV2(RandomPointIn(box.WorldBounds()));
}

Object* FindChild(const Object& parent, std::string_view name) {
    return parent.FindChild(name);
}

Object* FindChildRecursive(Object& parent, std::string_view childName) {
    if (parent.Name() == childName) return &parent;
    for (Object* child : parent.Children()) {
        if (Object* match = FindChildRecursive(*child, childName)) return match;
    }
    return nullptr;
}

std::vector<Object*> FindChildrenContainingWord(Object* parent, std::string_view word, bool caseSensitive) {
    std::vector<Object*> found;
    if (parent && !word.empty()) CollectContaining(*parent, word, caseSensitive, found);
    return found;
}

Object* FindFirstChildContainingWord(Object* parent, std::string_view word, bool caseSensitive) {
    const std::vector<Object*> found = FindChildrenContainingWord(parent, word, caseSensitive);
    return found.empty() ? nullptr : found.front();
}

Object* LastChild(const Object& parent) {
    return parent.Children().empty() ? nullptr : parent.Children().back();
}

Object& LastChildOrSelf(Object& parent) {
    Object* last = LastChild(parent);
    return last ? *last : parent;
}

bool ArrivedAtDestination(const Engine::NavAgent& agent) {
    return agent.RemainingDistance() <= agent.m_stoppingDistance && (!agent.HasPath() || agent.Velocity() == Vec3(0));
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
