#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Random.h"
#include "engine/scene/Component.h"

namespace Engine {
class BoxCollider;
class BoxCollider2D;
class NavAgent;
}  // namespace Engine

namespace Util {

inline Engine::Vec3 XZtoV3(Engine::Vec3 v) {
    return {v.x, 0, v.z};
}
inline Engine::Vec2 XZtoV2(Engine::Vec3 v) {
    return {v.x, v.z};
}
inline Engine::Vec2 XYtoV2(Engine::Vec3 v) {
    return {v.x, v.y};
}
inline Engine::Vec3 XYtoV3(Engine::Vec3 v) {
    return {v.x, v.y, 0};
}
inline float Distance(Engine::Vec3 v, Engine::Vec3 other) {
    return glm::distance(v, other);
}

/// Between `range.x` and `range.y`.
float Random(Engine::Vec2 range);
/// Each axis is drawn by itself.
Engine::Vec3 RandomBetween(Engine::Vec3 min, Engine::Vec3 max);
/// `origin` turned by Euler angles, in degrees, drawn for each axis between the two offsets.
Engine::Vec3 RandomizeRotation(Engine::Vec3 origin, Engine::Vec3 minOffset, Engine::Vec3 maxOffset);
Engine::Vec3 RandomPosByY(Engine::Vec3 origin);
/// A point up to 10 units from `origin`, at its height.
Engine::Vec3 RandomStroll(Engine::Vec3 origin);
/// A direction of length 1 that strays from `forward` by about `angle` degrees at most.
Engine::Vec3 GetRandomDirection(Engine::Vec3 forward, float angle);
/// Inside the collider's bounds in the world.
Engine::Vec3 RandomPointInBoxVolume(const Engine::BoxCollider& box);
Engine::Vec2 RandomPointInBoxArea2D(const Engine::BoxCollider2D& box);

template <class T>
void ShuffleList(std::vector<T>& list) {
    for (int n = int(list.size()); n > 1; --n) std::swap(list[Engine::Random::Int(0, n)], list[n - 1]);
}

// The searches look at inactive objects too, and answer null when they find nothing. The recursive ones
// try `parent` itself and then go depth first.

Engine::Object* FindChild(const Engine::Object& parent, std::string_view name);
Engine::Object* FindChildRecursive(Engine::Object& parent, std::string_view childName);
/// Recursive. Empty for no parent or an empty word.
std::vector<Engine::Object*> FindChildrenContainingWord(Engine::Object* parent, std::string_view word,
                                                        bool caseSensitive);
Engine::Object* FindFirstChildContainingWord(Engine::Object* parent, std::string_view word, bool caseSensitive);
Engine::Object* LastChild(const Engine::Object& parent);
Engine::Object& LastChildOrSelf(Engine::Object& parent);

template <class T>
T* GetComponentInChildRecursive(const Engine::Object& parent) {
    return parent.GetComponentInChildren<T>(Engine::Search::IncludeInactive);
}

template <class T>
T& GetOrAddComponent(Engine::Object& object) {
    T* component = object.GetComponent<T>();
    return component ? *component : object.AddComponent<T>();
}

bool ArrivedAtDestination(const Engine::NavAgent& agent);
inline bool HasReachedDestination(const Engine::NavAgent& agent) {
    return ArrivedAtDestination(agent);
}
/// Drops the path and the velocity and marks the agent stopped. From then on it turns its object only in 3D.
void StopNavigationAgent(Engine::NavAgent* agent);
/// Resumes a stopped agent. False for one that is missing, not live or off the mesh.
bool SafeSetDestination(Engine::NavAgent* agent, Engine::Vec3 target);

}  // namespace Util
