#pragma once

#include <chrono>

#include <SDL.h>

#include "engine/core/Owned.h"

namespace Desktop {

using Clock = std::chrono::steady_clock;

/// Keeps one of SDL's subsystems running, if it could be started.
class Subsystem {
public:
    explicit Subsystem(Uint32 flag);
    Subsystem(const Subsystem&) = delete;
    ~Subsystem();

    explicit operator bool() const { return m_isRunning; }
    /// Leaves the subsystem running when this ends, for a process that is about to end and cannot end it.
    void LeaveRunning() { m_isRunning = false; }

private:
    Uint32 m_flag;
    bool m_isRunning;
};

}  // namespace Desktop
