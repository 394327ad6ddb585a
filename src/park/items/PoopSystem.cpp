/*
 * Counts poop up to a cap, and calls back once on reaching it and on each clearing.
 */
#include "park/items/PoopSystem.h"

namespace Game {

void PoopSystem::AddPoop(int amount) {
    if (!IsEnabled() || IsFull()) return;
    m_currentPoops = std::clamp(m_currentPoops + amount, 0, m_maxPoops);
    if (IsFull()) actionFull();
}

void PoopSystem::ClearPoops() {
    m_currentPoops = 0;
    actionClearPoops();
}

}  // namespace Game
