#pragma once

#include "engine/scene/Component.h"

/// A timer that advances by itself once it is played.
class MonoTimer : public Engine::Component {
public:
    Engine::Callback<float> acitonChangeTimer;  ///< the progress, 0..1
    Engine::Callback<> actionCompletedTimer;
    Engine::Callback<> actionStoppedTimer;

    /// Without `autoUpdate` the per-frame advance stays as it was, and the owner may call UpdateTimer.
    void Play(float fullTime, bool repeat, bool autoUpdate);
    /// Starts again from 0, advancing by itself.
    void Reset();
    void Stop();
    void UpdateTimer();

protected:
    void OnUpdate() override;

private:
    float m_currTime = 0;  ///< seconds
    float m_fullTime = 0;  ///< seconds
    bool m_repeat = false;
    bool m_isArmed = false;
};
