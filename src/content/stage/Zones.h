#pragma once

#include "content/stage/Purchase.h"

class UnlockZone;
class UnlockZoneManager;

namespace Content {

/// Chains a stage's zones in the order in which they are added. Each stays hidden until the one before is bought.
class ZoneChain {
public:
    explicit ZoneChain(UnlockZoneManager& manager) : m_manager(manager) {}

    /// The first zone, which is bought by taking the pile.
    void AddStartMoney(Engine::Vec3 place);
    /// `isGrowth` when an earlier zone has bought the same thing.
    void AddPad(const Purchase& purchase, bool isGrowth);

    /// The markers of the two clean-up lessons, which are not in the chain.
    void AddLessons(const std::vector<Engine::Vec3>& trashCans) const;

private:
    UnlockZone& Append(std::string name, Engine::Vec3 place);

    UnlockZoneManager& m_manager;
};

}  // namespace Content
