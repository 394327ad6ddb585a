#pragma once

#include "playtest/campaign/Chores.h"
#include "playtest/campaign/Hand.h"
#include "playtest/campaign/Offers.h"

class UnlockZone;

namespace Playtest {

/// A diligent player who spends nothing but gold. It reads the game's state, and acts through its Hand.
///
/// Each turn does one small thing and the next looks at the park afresh, so a turn may be broken off anywhere.
class Bot {
public:
    explicit Bot(Hand& hand) : m_hand(hand) {}

    /// A turn toward clearing the stage, from the consent pop-up on. `quittingTime` is by the hand's clock.
    void Play(double quittingTime);
    /// A turn toward leaving a cleared stage for `stage`.
    void Travel(int stage);

private:
    /// False when nothing was in the way, and the keeper is free to walk.
    bool ClearTheView();
    bool ClaimStarReward();
    bool Buy(const Offer& offer);
    void Buy(const UnlockZone& zone);
    void Do(const Chore& chore);

    /// False when it was interrupted, or `isPointless` came true on the way.
    bool WalkTo(Engine::Vec3 goal, const std::function<bool()>& isPointless = {});
    bool IsInterrupted() const;

    Hand& m_hand;
    double m_nextPanelVisit = 0;  ///< by the hand's clock; after a vain visit the park gets its turn
};

}  // namespace Playtest
