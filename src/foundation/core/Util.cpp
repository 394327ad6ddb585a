/*
 * Random vectors and searches through an object's tree. The vector helpers build on each other:
 * one draw per axis feeds the random Euler angles, which in turn rotate a point. The word searches
 * share one recursive collector, so they agree on the order of matches.
 */
#include "foundation/core/Util.h"

#include <cctype>

using Engine::Object;
using Engine::Vec2;
using Engine::Vec3;

namespace Util {
namespace {

void CollectContaining(Object& object, std::string_view word, bool caseSensitive, std::vector<Object*>& found) {
    // The parameters are unsigned because std::tolower is undefined for negative char values,
    // which bytes outside ASCII can be.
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

Vec3 RandomBetween(Vec3 min, Vec3 max) {
    return {Random({min.x, max.x}), Random({min.y, max.y}), Random({min.z, max.z})};
}

Vec3 RandomizeRotation(Vec3 origin, Vec3 minOffset, Vec3 maxOffset) {
    return Engine::Euler(RandomBetween(minOffset, maxOffset)) * origin;
}

Vec3 RandomPosByY(Vec3 origin) {
    // Only the angle about Y varies, so the result keeps the height of `origin` and its distance
    // from the Y axis.
    return RandomizeRotation(origin, {0, 0, 0}, {0, 360, 0});
}

Vec3 RandomStroll(Vec3 origin) {
    constexpr float kReach = 5;  ///< units, for each of the two draws
    const Vec3 inside = Engine::Random::InsideUnitSphere();
    // Each draw has a length of at most 1, so the flattened sum reaches at most 2, and 2 * 5 gives
    // the limit of 10 units.
    return origin + XZtoV3(inside + Engine::Random::OnUnitSphere()) * kReach;
}

Vec3 GetRandomDirection(Vec3 forward, float angle) {
    // The offset is at most tan(angle) long, about 0.18 for 10 degrees, so the angle is measured
    // against a `forward` of length 1.
    return Engine::Normalized(forward + Engine::Random::InsideUnitSphere() * std::tan(glm::radians(angle)));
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
    // Collects every match before taking the first, so the cost is that of a full search.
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

}  // namespace Util
