#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "park/unlocks/IUnlockable.h"

class Pen;

/// A lot on which a pen stands. Each purchase grows it by one size.
class PenUnlock : public Engine::Component, public IUnlockable {
public:
    Engine::Ref<Engine::Object> goEmpty;    ///< shown until the first purchase
    std::vector<Engine::Ref<Pen>> listPen;  ///< small, medium, large
    int ID = 0;                             ///< given by the PenManager

    /// Null while the lot is empty.
    Pen* CurrentPen() const;
    int CurrentPenSize() const { return m_currentLevel + 1; }

    void Unlock() override;
    /// Only counts: the lot is restored from its record.
    void LoadUnlocked() override { ++m_sizesBought; }
    /// How many of the zones that were restored had grown it.
    int SizesBought() const { return m_sizesBought; }
    /// Goes straight to the variant of that index.
    void Init(int level);
    /// Opens the current variant, closes the others, and moves whoever stands there out of the way.
    void SetPen();

private:
    void UnlockWarpGuest() const;

    int m_currentLevel = -1;
    int m_sizesBought = 0;
};
