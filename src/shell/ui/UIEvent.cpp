/*
 * Draws a timed event as an offer, its progress or its result, and passes the player's choices to
 * EventManager. SetData stores the goal, the reward and the time limit, and ShowView writes the
 * reward from there, so SetData has to come before any of the views. Once the first SetData has
 * subscribed, the manager's events keep the time and the progress up to date.
 */
#include "shell/ui/UIEvent.h"

#include <utility>

#include "foundation/core/ResourceManager.h"
#include "foundation/data/MoneyFormatter.h"
#include "foundation/data/RefRecords.h"
#include "shell/ui/Payment.h"
#include "visitors/events/EventManager.h"

using namespace Engine;
using namespace Game;
using namespace Shell;
using Define::eEventRewardType;

void UIEvent::OnCreate() {
    Bind(btnClose, {this, &UIEvent::OnClickClose});
    Bind(btnAccept, {this, &UIEvent::OnClickAccept});
    Bind(btnRewardConfirm, {this, &UIEvent::OnClickRewardConfirm});
    Bind(btnRewardAD, {this, &UIEvent::OnClickRewardAD});
    FollowWallet(this, txtCurrency, txtDiamond, DiamondText::Digits);
}

void UIEvent::SetData(const RefEvent& refEvent, const RefEventCondition& refEventCondition) {
    EventManager& events = EventManager::Instance();
    // An event that is resumed from the saves goes on before the panel is ever shown.
    if (!std::exchange(m_isListening, true)) {
        // Added by the first SetData alone; without the flag, each further event would add both
        // handlers again.
        events.onEventTimeChanged.Add(this, &UIEvent::OnEventTimeChanged);
        events.onEventConditionChanged.Add(this, &UIEvent::OnEventConditionChanged);
    }

    SetTerm(txtEventName, refEvent.EventNameLocalKey);
    SetTerm(txtEventDescription, refEvent.EventTextLocalKey);
    SetSprite(imgEventIcon, GetEventIcon(refEvent));

    const auto rewardType = eEventRewardType(refEventCondition.RewardType);
    m_spriteReward = GetRewardSprite(rewardType);
    // Gold is worked out once, here, and kept, so that the offer, the progress and the result show
    // the same amount. Other kinds take the record's fixed amount.
    m_rewardAmount =
        rewardType == eEventRewardType::GOLD ? events.CalcRewardCurrency() : refEventCondition.RewardAmount;
    m_goal = refEventCondition.ClearCondition;
    m_progressTime = float(refEventCondition.TimeLimit);
}

Sprite UIEvent::GetRewardSprite(eEventRewardType type) const {
    switch (type) {
        case eEventRewardType::GOLD: return rewardCurrency;
        case eEventRewardType::DIAMOND: return rewardDiamond;
        case eEventRewardType::SATISFACTION: return rewardSatisfaction;
        default: return {};
    }
}

Sprite UIEvent::GetEventIcon(const RefEvent& refEvent) const {
    return ResourceManager::Instance().LoadResource<Sprite>("UI/Event/Event_" + refEvent.EventIconAssetID);
}

void UIEvent::ShowView(eEventState state, Ui::Label* rewardText, Ui::Image* rewardIcon) {
    m_eventState = state;
    Show(objWaitAccept, state == eEventState::WAIT_ACCEPT);
    Show(objInProgress, state == eEventState::INPROGRESS);
    Show(objDone, state == eEventState::DONE);
    // The result cannot be closed with this button; the player goes on through one of the two
    // reward buttons.
    Show(btnClose, state != eEventState::DONE);
    SetText(rewardText, MoneyFormatter::FormatMoney(m_rewardAmount));
    SetSprite(rewardIcon, m_spriteReward);
}

void UIEvent::WaitAccept(const RefEvent& refEvent, const RefEventCondition& refEventCondition) {
    SetData(refEvent, refEventCondition);
    ShowView(eEventState::WAIT_ACCEPT, txtReward, imgAccept);
    SetText(txtGoal, std::to_string(m_goal));
    SetText(txtLimitTime, std::to_string(refEventCondition.TimeLimit));
}

void UIEvent::InProgress(int progress, float progressTime) {
    ShowView(eEventState::INPROGRESS, txtProgressReward, imgProgress);
    // Both handlers are called directly, so that the labels do not keep older values until the
    // manager's next event.
    OnEventConditionChanged(progress, m_goal);
    OnEventTimeChanged(progressTime);
}

void UIEvent::Done() {
    ShowView(eEventState::DONE, txtDoneReward, imgDone);
    // The goal stands for both numbers: with a goal of 10, the result reads 10 out of 10, whatever
    // progress was reported last.
    SetText(txtDoneResult, FormatProgress(m_goal, m_goal));
}

void UIEvent::OnEventTimeChanged(float seconds) {
    SetText(txtProgressTime, FormatClock(seconds));
}

void UIEvent::OnEventConditionChanged(int current, int max) {
    SetText(txtProgress, FormatProgress(current, max));
}

void UIEvent::OnClickAccept() {
    EventManager::Instance().AcceptEvent();
    // Switches the view before hiding, so that the panel, when opened again, shows progress from 0
    // and the full time instead of the offer.
    InProgress(0, m_progressTime);
    Hide();
}

void UIEvent::OnClickRewardConfirm() {
    EventManager::Instance().ConfirmReward(false);
}

void UIEvent::OnClickRewardAD() {
    EventManager::Instance().ConfirmReward(true);
}
