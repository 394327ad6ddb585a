/*
 * Takes the price of a zone out of the wallet in instalments while the player stands still.
 * CheckStart begins a wait for him to stop, which hands over to the paying routine; CheckEnd halts
 * both and saves what is still owed. m_currentMoney is that remainder and falls towards zero, and
 * progress is worked out from it. SetUnlockMoney has to come before SetSaveData, whose value is
 * limited by the full price.
 */
#include "park/unlocks/UnlockMoney.h"

#include <limits>

#include "engine/storage/SaveFolder.h"
#include "foundation/data/MoneyFormatter.h"
#include "park/economy/GameManager.h"
#include "park/player/PlayerController.h"
#include "park/unlocks/UnlockZoneManager.h"
#include "park/world/PadWidgets.h"
#include "shell/ui/AudioManager.h"
#include "visitors/events/GuideManager.h"

using namespace Engine;

namespace Game {
namespace {

constexpr float kInstalmentInterval = 0.08f;  ///< seconds

}  // namespace

void UnlockMoney::SetUnlockMoney(std::int64_t cost) {
    m_unlockMoney = std::max<std::int64_t>(cost, 0);
    SetMoney(m_unlockMoney);
}

void UnlockMoney::SetSaveData(std::int64_t remaining) {
    SetMoney(std::clamp<std::int64_t>(remaining, 0, m_unlockMoney));
}

void UnlockMoney::SetMoney(std::int64_t amount) {
    m_currentMoney = amount;
    const std::int64_t share =
        std::min<std::int64_t>(amount / std::max(m_divideCount, 1), std::numeric_limits<int>::max());
    // A price too small to divide is paid at once: 5 split by 10 gives a share of 0, so the
    // instalment becomes 5. An instalment of 0 would never reduce the debt.
    m_checkMoney = share > 0 ? std::int64_t(float(share)) : amount;

    auto* widget = GetObject().GetComponentInChildren<Canvas_UnlockMoney>(Search::IncludeInactive);
    if (!widget) return;
    // SetMoney can run more than once, so the widget is unsubscribed first to keep it from being
    // notified twice.
    eventUnlock.RemoveAll(widget);
    eventUnlock.Add(widget, &Canvas_UnlockMoney::ChangeSliderTween);
    eventChangeMoney.RemoveAll(widget);
    eventChangeMoney.Add(widget, &Canvas_UnlockMoney::ChangeText);
    // Raised after subscribing, so that the widget shows the present amount straight away.
    EventProgress(SharePaid());
}

bool UnlockMoney::CanUnlock() {
    return GameManager::Instance().Money() >= m_currentMoney;
}

bool UnlockMoney::CheckStart() {
    m_waiting.Stop();
    m_waiting = StartRoutine(coWaitForStop());
    return true;
}

bool UnlockMoney::CheckEnd() {
    m_waiting.Stop();
    m_paying.Stop();
    SaveRemainder();
    return true;
}

void UnlockMoney::EventInvoke() {
    EventProgress(1);
    UnlockResource::EventInvoke();
}

void UnlockMoney::EventProgress(float progress) {
    UnlockResource::EventProgress(progress);
    eventUnlock.Raise(progress);
    eventChangeMoney.Raise(MoneyFormatter::FormatMoney(m_currentMoney));
}

float UnlockMoney::SharePaid() const {
    // With 50 left of 200 this is 0.75. A free zone counts as fully paid, which also avoids
    // dividing by zero.
    return m_unlockMoney > 0 ? 1 - float(m_currentMoney) / float(m_unlockMoney) : 1;
}

void UnlockMoney::SaveRemainder() const {
    UnlockZoneManager::Instance().SaveTrigger(m_id, m_currentMoney);
}

Routine UnlockMoney::coWaitForStop() {
    while (!GameManager::Instance().IsPlayerStopped()) co_await NextFrame{};
    m_paying.Stop();
    m_paying = StartRoutine(coPay());
}

Routine UnlockMoney::coPay() {
    GameManager& game = GameManager::Instance();
    for (int i = 0; i < m_divideCount; ++i) {
        // The first instalment is taken at once; only the following ones wait.
        if (i > 0) co_await Seconds{kInstalmentInterval};
        if (PayInstalment()) co_return;
        if (game.Money() <= 0) co_return GuideManager::Instance().EarnMoney();
    }
}

bool UnlockMoney::PayInstalment() {
    // Each instalment is kept with the wallet, and the last with the zone that it buys.
    const SaveFolder::Batch instalment;
    GameManager& game = GameManager::Instance();
    if (game.Money() > 0) {
        // The smallest of the three keeps both wallet and debt from going negative: 30 in the
        // wallet, an instalment of 50 and 40 owed pays 30.
        const std::int64_t pay = std::min({game.Money(), m_checkMoney, m_currentMoney});
        m_currentMoney -= pay;
        game.UseMoney(pay);
        SaveRemainder();
        game.ThrowMoney(game.PlayerController()->GetObject(), GetObject(), 1);
        EventProgress(SharePaid());
        AudioManager::Instance().PlayDropMoney();
    }
    // Tested even when the wallet was empty and nothing was paid.
    if (!Unlocked()) return false;
    EventInvoke();
    return true;
}

}  // namespace Game
