/*
 * Pads a queue with randomly offset siblings of its last point.
 */
#include "park/pens/QueueSlots.h"

#include "engine/core/Random.h"
#include "foundation/core/Util.h"

using namespace Engine;

void CrowdAroundLastSlot(std::vector<Ref<Object>>& slots, int count) {
    constexpr float kSpread = 1.35f;  ///< units
    constexpr float kOutwardShare = 0.35f;
    if (slots.empty()) return;

    // Refers to the object, not the vector's element, so it survives reallocation, and new points
    // scatter around the original last one instead of chaining away.
    const Object& last = *slots.back();
    while (std::ssize(slots) < count) {
        const Vec3 outward = Random::OnUnitSphere() * kOutwardShare;
        const Vec3 scatter = outward + Random::InsideUnitSphere() * (1 - kOutwardShare);
        Object& slot = Object::Create("QueueSlot", last.Parent());
        slot.SetPosition(last.Position() + Util::XZtoV3(scatter) * kSpread);
        slots.emplace_back(slot);
    }
}
