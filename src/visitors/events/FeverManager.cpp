/*
 * Fills a meter with points and, once it is full, runs fever time as a routine. Both phases report
 * through OnFeverPointRateChanged: the share of the maximum while the meter fills, the share of
 * time left during fever. m_isFever tells the phases apart, and while it is set, points added or
 * taken are dropped.
 */
#include "visitors/events/FeverManager.h"

#include "engine/core/Time.h"
#include "foundation/data/CReferenceManager.h"
#include "park/unlocks/UnlockZoneManager.h"
#include "shell/ui/PanelPopupManager.h"

using namespace Engine;

namespace Game {
namespace {

constexpr const char* kPanel = "Canvas_FeverTime";

}  // namespace

void FeverManager::OnFirstFrame() {
    Singleton::OnFirstFrame();
    const CReferenceManager& tables = CReferenceManager::Instance();
    m_maxFeverPoint = tables.GetCommonConfig<float>("SatisfactionMax");
    m_feverDuration = tables.GetCommonConfig<float>("FeverTime");
    // The table holds ten-thousandths: 12000 becomes a factor of 1.2.
    m_feverVisitorMovingUpRate = tables.GetCommonConfig<float>("FeverVisitorMovingUpRate") * 1e-4f;
    m_feverObservationTimeRate = tables.GetCommonConfig<float>("FeverObservationTimeRate") * 1e-4f;
}

bool FeverManager::IsFeverOpen() const {
    return UnlockZoneManager::Instance().UnlockZoneId() >= CReferenceManager::Instance().FeverOpenUnlockId();
}

void FeverManager::AddFeverPoint(float point) {
    if (m_isFever || !IsFeverOpen()) return;
    m_currentFeverPoint += point;
    // Points above the maximum are not carried over: with a maximum of 100, 90 + 30 starts fever
    // and the meter goes back to 0.
    m_currentFeverPoint >= m_maxFeverPoint ? StartFever() : ReportFill();
}

void FeverManager::DecreaseFeverPoint(float point) {
    if (m_isFever) return;
    m_currentFeverPoint = std::max(m_currentFeverPoint - point, 0.0f);
    ReportFill();
}

void FeverManager::ReportFill() const {
    OnFeverPointRateChanged.Raise(m_maxFeverPoint > 0 ? m_currentFeverPoint / m_maxFeverPoint : 0);
}

void FeverManager::StartFever() {
    m_currentFeverPoint = 0;
    m_isFever = true;
    OnFeverStart.Raise();
    OnFeverPointRateChanged.Raise(1);
    StartRoutine(coFever());
    // Without a duration it is over already, and nothing would close the panel.
    if (m_isFever) PanelPopupManager::Instance().OpenPopup(kPanel);
}

Routine FeverManager::coFever() {
    for (float elapsed = 0; elapsed < m_feverDuration;) {
        elapsed += Time::DeltaTime();
        OnFeverPointRateChanged.Raise(1 - elapsed / m_feverDuration);
        co_await NextFrame{};
    }
    // Cleared before the events, so that a listener that adds points or asks for the factors
    // already finds normal time.
    m_isFever = false;
    OnFeverEnd.Raise();
    OnFeverPointRateChanged.Raise(0);
    PanelPopupManager::Instance().ClosePopup(kPanel);
}

}  // namespace Game
