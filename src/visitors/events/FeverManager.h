#pragma once

#include "foundation/core/Singleton.h"

namespace Game {

/// The park's satisfaction meter. When it fills, fever time runs: guests hurry and the meter stands still.
class FeverManager : public Singleton<FeverManager> {
public:
    Engine::Event<> OnFeverStart;
    Engine::Event<> OnFeverEnd;
    /// How full the meter is, or during fever time how much of that is left: 0..1.
    Engine::Event<float> OnFeverPointRateChanged;

    /// Ignored until the meter is open. Both are ignored during fever time.
    void AddFeverPoint(float point);
    void DecreaseFeverPoint(float point);
    void TestAddFeverPoint() { AddFeverPoint(kTestPoints); }
    void TestDecreaseFeverPoint() { DecreaseFeverPoint(kTestPoints); }

    bool IsFever() const { return m_isFever; }
    /// Whether the zone that brings the meter has been bought.
    bool IsFeverOpen() const;
    // Factors on the guests' speed and viewing time; 1 outside fever time.
    float FeverVisitorMovingUpRate() const { return m_isFever ? m_feverVisitorMovingUpRate : 1; }
    float FeverObservationTimeRate() const { return m_isFever ? m_feverObservationTimeRate : 1; }

private:
    static constexpr float kTestPoints = 100;

    void OnFirstFrame() override;
    void ReportFill() const;
    void StartFever();
    Engine::Routine coFever();

    float m_maxFeverPoint = 100;
    float m_currentFeverPoint = 0;
    float m_feverDuration = 10;  ///< seconds
    float m_feverVisitorMovingUpRate = 1;
    float m_feverObservationTimeRate = 1;
    bool m_isFever = false;
};

}  // namespace Game
