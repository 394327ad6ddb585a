/*
 * Offers one boost and applies it once it is paid for. SetBoostType keeps a pointer to the record,
 * and shows the picture for its kind and the button for its cost type. The gold and diamond
 * buttons go straight to Buy, while the advertisement button gets there through OnAdCompleted.
 */
#include "shell/ui/UIBoost.h"

#include "engine/storage/SaveFolder.h"
#include "foundation/data/MoneyFormatter.h"
#include "foundation/data/RefRecords.h"
#include "park/economy/GameManager.h"
#include "park/economy/StarPassManager.h"
#include "shell/ui/Payment.h"

using namespace Shell;
using Define::eBoostCostType;
using Define::eBoostType;

namespace Game {

void UIBoost::OnCreate() {
    Bind(m_buttonGold, {this, &UIBoost::OnClickGold});
    Bind(m_buttonDia, {this, &UIBoost::OnClickDia});
    Bind(m_buttonAd, {this, &UIBoost::OnClickAd});
}

void UIBoost::SetBoostType(const RefTriggerBuffList& refTriggerBuff) {
    m_refTriggerBuff = &refTriggerBuff;
    SetTerm(m_textTitle, refTriggerBuff.BuffNameLocalKey);
    SetTerm(m_textDesc, refTriggerBuff.BuffContextLocalKey);

    const auto kind = eBoostType(refTriggerBuff.TriggerBuffType);
    Show(m_imageCurrency, kind == eBoostType::CURRENCY);
    Show(m_imageDiamond, kind == eBoostType::DIAMOND);
    Show(m_imageSpeed, kind == eBoostType::SPEED);
    Show(m_imagePickup, kind == eBoostType::PICKUP);
    Show(m_imageWorkerSpeed, kind == eBoostType::SPEED_WORKER);
    Show(m_imageWorkerPickup, kind == eBoostType::PICKUP_WORKER);
    Show(m_imageGuestSpeed, kind == eBoostType::SPEED_GUEST);

    const auto payment = eBoostCostType(refTriggerBuff.CostType);
    Show(m_buttonGold, payment == eBoostCostType::CURRENCY);
    Show(m_buttonDia, payment == eBoostCostType::DIAMOND);
    Show(m_buttonAd, payment == eBoostCostType::AD);
    const std::int64_t cost = refTriggerBuff.Cost;
    // A diamond cost is the price itself. A gold cost is multiplied by what is earned per second,
    // so a Cost of 60 at 5 gold per second is shown as a price of 300.
    if (payment == eBoostCostType::DIAMOND) SetText(m_textDiamond, MoneyFormatter::FormatMoney(cost));
    if (payment == eBoostCostType::CURRENCY)
        SetText(m_textCurrency, MoneyFormatter::FormatMoney(cost * StarPassManager::Instance().GetEarnGoldPerSec()));
}

void UIBoost::OnClickAd() {
    RequestRewardedAd({this, &UIBoost::OnAdCompleted});
}

void UIBoost::Buy(bool watchedAd) {
    if (!m_refTriggerBuff) return;
    const Engine::SaveFolder::Batch purchase;
    // The lambda holds watchedAd by reference, so ActiveBoost has to give its answer before Buy
    // returns.
    GameManager::Instance().ActiveBoost(*m_refTriggerBuff, [&](bool isPaid) {
        if (!isPaid) return;
        if (watchedAd) AddStarPoints("ViewADStar");
        // Has to come before OnClickClose, which empties this callback.
        onApplyBoost();
        OnClickClose();
    });
}

void UIBoost::OnClickClose() {
    Hide();
    // Dropped on closing, so that a callback set for this offer does not run for a later one.
    onApplyBoost = nullptr;
}

}  // namespace Game
