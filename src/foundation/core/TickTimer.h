#pragma once

#include "engine/core/Event.h"

/// Adds up the seconds that its owner gives it. The value is never clamped.
class TickTimer {
public:
    struct EventArgs {
        float Value = 0;     ///< seconds elapsed
        float MaxValue = 0;  ///< the duration
    };

    Engine::Event<EventArgs> ValueChanged;

    void Tick(float deltaTime) { Add(deltaTime); }
    void Add(float amount) { SetValue(_value + amount, true); }
    void SetZero() { SetValue(0, true); }
    /// Without `isZero` the elapsed time stays and nothing is raised.
    void ChangeDuration(float duration, bool isZero) {
        _duration = duration;
        if (isZero) SetZero();
    }

    bool IsCompleted() const { return _duration <= _value; }
    float Duration() const { return _duration; }
    float Value() const { return _value; }

protected:
    void SetValue(float value, bool isInvoke) {
        _value = value;
        if (isInvoke) ValueChanged.Raise({_value, _duration});
    }

    float _duration = 0.25f;  ///< seconds

private:
    float _value = 0;
};
