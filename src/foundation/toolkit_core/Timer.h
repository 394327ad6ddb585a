#pragma once

#include "engine/core/Time.h"
#include "engine/scene/Component.h"
#include "foundation/core/TickTimer.h"

namespace Wrenfield::StackyardEngine::Interactables {

/// A TickTimer in the scene. It advances only when its owner calls Tick, once a frame.
class Timer : public Engine::Component, private TickTimer {
public:
    using TickTimer::_duration;

    using TickTimer::ChangeDuration;
    using TickTimer::Duration;
    using TickTimer::EventArgs;
    using TickTimer::IsCompleted;
    using TickTimer::SetZero;
    using TickTimer::Value;
    using TickTimer::ValueChanged;

    void Tick() { Add(Engine::Time::DeltaTime(), true); }
    /// `isInvoke` raises ValueChanged.
    void Add(float amount, bool isInvoke) { SetValue(Value() + amount, isInvoke); }
    void ToMaxDuration(bool isInvoke) { SetValue(_duration, isInvoke); }
};

}  // namespace Wrenfield::StackyardEngine::Interactables
