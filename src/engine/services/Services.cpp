/*
 * Runs queued answers in the Services phase; the list is emptied first, so answers queued
 * meanwhile wait for the next.
 */
#include "engine/services/Services.h"

#include "engine/scene/Guarded.h"

namespace Engine {

void Service::Step(Phase phase) {
    if (phase != Phase::Services) return;
    for (const std::function<void()>& answer : std::exchange(m_answers, {})) Guarded(nullptr, answer);
}

}  // namespace Engine
