/*
 * Shows the icon of one running boost and counts its seconds down. Init gives the five kinds one
 * shared background, and SetBoostInfo then activates the kind that matches, which tints it.
 * Between calls the time runs down here by the frame's delta.
 */
#include "shell/ui/UIActiveBoostInfo.h"

#include <utility>

#include "engine/core/Time.h"

using namespace Engine;
using Define::eBoostType;

namespace Game {

void UIActiveBoostInfo::UIBoostInfo::SetActive(bool isActive) const {
    constexpr float kBackgroundAlpha = 0.78f;
    Shell::Show(icon, isActive);
    // An inactive kind must leave the colour alone, or a later call in SetBoostInfo would
    // overwrite the active kind's tint.
    if (isActive && background) background->m_color = color.WithAlpha(kBackgroundAlpha);
}

void UIActiveBoostInfo::Init() {
    if (std::exchange(m_isInit, true)) return;
    if (!m_boostImageBackground) m_boostImageBackground = GetComponent<Ui::Image>();
    if (!m_boostImageBackground) return;
    for (UIBoostInfo* info : {&m_boostInfoSpeed, &m_boostInfoPickup, &m_boostInfoSpeedWorker, &m_boostInfoPickupWorker,
                              &m_boostInfoSpeedGuest}) {
        info->background = m_boostImageBackground;
    }
}

void UIActiveBoostInfo::SetBoostInfo(eBoostType boostType, float remainTime) {
    Init();
    m_remainTime = remainTime;
    m_boostInfoSpeed.SetActive(boostType == eBoostType::SPEED);
    m_boostInfoPickup.SetActive(boostType == eBoostType::PICKUP);
    m_boostInfoSpeedWorker.SetActive(boostType == eBoostType::SPEED_WORKER);
    m_boostInfoPickupWorker.SetActive(boostType == eBoostType::PICKUP_WORKER);
    m_boostInfoSpeedGuest.SetActive(boostType == eBoostType::SPEED_GUEST);
}

void UIActiveBoostInfo::OnLateUpdate() {
    m_remainTime -= Time::DeltaTime();
    // The cast cuts the fraction off, so 4.9 reads "4s" and the last second reads "0s".
    if (m_remainTime >= 0) Shell::SetText(m_remainTimeText, std::to_string(int(m_remainTime)) + "s");
}

}  // namespace Game
