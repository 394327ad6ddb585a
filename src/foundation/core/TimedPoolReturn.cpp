/*
 * Two per-frame timers that hand objects back to a pool: one counts down and releases itself, the
 * other counts up, reparents another object and then returns it.
 */
#include "foundation/core/TimedPoolReturn.h"

#include "engine/core/Time.h"

void AutoReturnPool::Disable() {
    GetObject().SetActive(false);
    GetObject().SetParent(nullptr);
}

void AutoReturnPool::OnUpdate() {
    m_duration -= Engine::Time::DeltaTime();
    if (m_duration <= 0 && m_objectPool) m_objectPool->Release(*this);
}

void DelayedPoolReturn::OnUpdate() {
    m_duration += Engine::Time::DeltaTime();
    if (m_duration < m_delay || !m_pooledObject) return;
    m_pooledObject->GetObject().SetParent(m_poolParent);
    m_pooledObject->ReturnPool();
}
