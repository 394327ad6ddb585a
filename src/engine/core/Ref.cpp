/*
 * Gives each Tracked a slot in a table of generations. A Lifetime is alive while the generation it
 * stored matches its slot's. Expire raises that number, which ends all handles to the thing at
 * once, and frees the slot for reuse.
 */
#include "engine/core/Ref.h"

#include <stdexcept>
#include <vector>

namespace Engine {
namespace {

constexpr std::uint32_t kNeverAlive = 1;

struct SlotTable {
    std::vector<std::uint32_t> generations{kNeverAlive};
    std::vector<std::uint32_t> free;
};

// Never destroyed, so that a Tracked with static storage may die at any time.
SlotTable& Slots() {
    static SlotTable* const table = new SlotTable;
    return *table;
}

}  // namespace

const std::uint32_t* Lifetime::s_generations = &kNeverAlive;

Tracked::Tracked() {
    SlotTable& slots = Slots();
    if (slots.free.empty()) {
        slots.free.push_back(std::uint32_t(slots.generations.size()));
        slots.generations.push_back(1);
        // push_back may have moved the array that IsAlive reads through this pointer.
        Lifetime::s_generations = slots.generations.data();
    }
    m_lifetime.m_slot = slots.free.back();
    m_lifetime.m_generation = slots.generations[m_lifetime.m_slot];
    slots.free.pop_back();
}

void Tracked::Expire() {
    // The destructor calls this again after an early Expire; freeing the slot twice would give it
    // to two things.
    if (!m_lifetime.IsAlive()) return;
    ++Slots().generations[m_lifetime.m_slot];
    Slots().free.push_back(m_lifetime.m_slot);
}

void ThrowEmptyRef() {
    throw std::logic_error("followed a reference that is not set, or whose target is gone");
}

}  // namespace Engine
