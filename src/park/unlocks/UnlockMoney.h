#pragma once

#include <cstdint>
#include <string>

#include "park/unlocks/UnlockResource.h"

/// How a zone hands its id, and what is still due on it, to its condition.
class ITriggerSaveData {
public:
    virtual void SetID(int id) = 0;
    virtual void SetSaveData(std::int64_t remaining) = 0;

protected:
    ~ITriggerSaveData() = default;
};

namespace Game {

/// A zone's price, which the keeper pays in instalments while he stands still on the pad.
class UnlockMoney : public UnlockResource, public ITriggerSaveData {
public:
    Engine::Event<float> eventUnlock;                    ///< the share paid
    Engine::Event<const std::string&> eventChangeMoney;  ///< the amount due, as text
    int m_divideCount = 10;                              ///< the most instalments in one visit

    std::int64_t AmountDue() const { return m_currentMoney; }
    void SetUnlockMoney(std::int64_t cost);
    void SetMoney(std::int64_t amount);
    void SetID(int id) override { m_id = id; }
    void SetSaveData(std::int64_t remaining) override;

    bool Unlocked() const override { return m_currentMoney <= 0; }
    bool CanUnlock() override;
    bool CheckStart() override;
    bool CheckEnd() override;
    void EventInvoke() override;
    void EventProgress(float progress) override;

private:
    float SharePaid() const;
    void SaveRemainder() const;
    /// Pays what the wallet allows; true when that was the last of it, and the zone is bought.
    bool PayInstalment();
    Engine::Routine coWaitForStop();
    Engine::Routine coPay();

    std::int64_t m_unlockMoney = 0;   ///< the full price
    std::int64_t m_currentMoney = 0;  ///< still due
    std::int64_t m_checkMoney = 0;    ///< one instalment
    int m_id = 0;
    Engine::RoutineHandle m_waiting;
    Engine::RoutineHandle m_paying;
};

}  // namespace Game
