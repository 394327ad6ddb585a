#pragma once

#include <cstdint>

#include "foundation/data/Define.h"
#include "shell/ui/UIPanel.h"

namespace Game {
struct RefEvent;
struct RefEventCondition;
}  // namespace Game

/// "Canvas_Event": a timed event's offer, progress or result, as the event manager tells it.
class UIEvent : public UIPanel {
public:
    enum class eEventState { NONE, WAIT_ACCEPT, INPROGRESS, DONE };

    ButtonRef btnClose;
    Engine::Sprite rewardCurrency, rewardDiamond, rewardSatisfaction;
    LabelRef txtCurrency, txtDiamond;  ///< the wallet
    LabelRef txtEventName, txtEventDescription;
    ImageRef imgEventIcon;

    // Three views, one shown at a time. Each image shows the reward's icon.
    ObjectRef objWaitAccept;
    ButtonRef btnAccept;
    LabelRef txtGoal, txtLimitTime, txtReward;  ///< the limit is a bare number of seconds
    ImageRef imgAccept;

    ObjectRef objInProgress;
    LabelRef txtProgress, txtProgressTime, txtProgressReward;
    ImageRef imgProgress;

    ObjectRef objDone;
    ButtonRef btnRewardConfirm, btnRewardAD;  ///< the second doubles the reward
    LabelRef txtDoneResult, txtDoneReward;
    ImageRef imgDone;

    void SetData(const Game::RefEvent& refEvent, const Game::RefEventCondition& refEventCondition);
    void WaitAccept(const Game::RefEvent& refEvent, const Game::RefEventCondition& refEventCondition);
    void InProgress(int progress, float progressTime);
    void Done();
    eEventState EventState() const { return m_eventState; }

    Engine::Sprite GetRewardSprite(Define::eEventRewardType type) const;
    Engine::Sprite GetEventIcon(const Game::RefEvent& refEvent) const;

    void OnClickClose() { Hide(); }
    void OnClickAccept();
    void OnClickRewardConfirm();
    void OnClickRewardAD();

private:
    void OnCreate() override;

    void ShowView(eEventState state, Engine::Ui::Label* rewardText, Engine::Ui::Image* rewardIcon);
    void OnEventTimeChanged(float seconds);
    void OnEventConditionChanged(int current, int max);

    Engine::Sprite m_spriteReward;
    std::int64_t m_rewardAmount = 0;
    int m_goal = 0;
    float m_progressTime = 0;  ///< seconds
    eEventState m_eventState = eEventState::NONE;
    bool m_isListening = false;
};
