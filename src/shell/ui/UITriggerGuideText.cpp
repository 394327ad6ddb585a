/*
 * Shows a guide line and runs two countdowns: one hides the line, the other brings it back.
 */
#include "shell/ui/UITriggerGuideText.h"

#include "engine/core/Time.h"
#include "foundation/data/CReferenceManager.h"

namespace Game {
namespace {

/// True in the frame in which it runs out.
bool CountDown(float& seconds) {
    // A stopped countdown reports nothing, so the end is seen once: 0.01 left and a frame of 0.02
    // gives true, the next frame false.
    if (seconds <= 0) return false;
    seconds -= Engine::Time::DeltaTime();
    return seconds <= 0;
}

}  // namespace

void UITriggerGuideText::ShowLine(bool isShown) {
    (m_line ? *m_line : m_text->GetObject()).SetActive(isShown);
}

void UITriggerGuideText::EnableGuideText(const std::string& term, int repeatCount) {
    ShowLine(true);
    m_text->SetTerm(term);
    m_duration = CReferenceManager::StaticGetCommonConfig<float>("TrigerGuideTextRemainTime");
    // With a duration of 3, a count of 10 shows the line at 0 to 3 and 10 to 13 seconds. Below
    // zero, both countdowns stand still and the line stays.
    m_remainTime = repeatCount < 0 ? 0 : m_duration;
    m_reActiveTime = m_reActiveDuration = float(repeatCount);
}

void UITriggerGuideText::OnUpdate() {
    // Hiding comes first, so if both run out in one frame the line ends up shown.
    if (CountDown(m_remainTime)) ShowLine(false);
    if (!CountDown(m_reActiveTime)) return;
    ShowLine(true);
    m_reActiveTime = m_reActiveDuration;
    m_remainTime = m_duration;
}

}  // namespace Game
