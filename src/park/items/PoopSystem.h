#pragma once

#include "engine/scene/Component.h"

namespace Game {

/// A pen's poop meter.
class PoopSystem : public Engine::Component {
public:
    Engine::Callback<> actionClearPoops;
    Engine::Callback<> actionFull;
    int m_maxPoops = 100;

    bool IsFull() const { return m_currentPoops >= m_maxPoops; }
    /// Ignored while it is full or disabled.
    void AddPoop(int amount);
    void ClearPoops();

private:
    int m_currentPoops = 0;
};

}  // namespace Game
