#pragma once

#include "foundation/core/PooledSceneObject.h"

/// Releases itself a fixed time after it is enabled. The pool's release callback must deactivate it.
class AutoReturnPool : public Engine::Component {
public:
    float m_lifeTime = 1;  ///< seconds

    void SetLifeTime(float seconds) { m_lifeTime = seconds; }
    void SetPool(ComponentPool<AutoReturnPool>& pool) { m_objectPool = pool; }
    /// Deactivates the object and detaches it from its parent.
    void Disable();

protected:
    void OnEnable() override { m_duration = m_lifeTime; }
    void OnUpdate() override;

private:
    Engine::Ref<ComponentPool<AutoReturnPool>> m_objectPool;
    float m_duration = 0;  ///< seconds left
};

/// Returns a pooled object a fixed time after this is enabled.
class DelayedPoolReturn : public Engine::Component {
public:
    Engine::Ref<PooledSceneObject> m_pooledObject;
    Engine::Ref<Engine::Object> m_poolParent;
    float m_delay = 1;  ///< seconds

protected:
    void OnEnable() override { m_duration = 0; }
    void OnUpdate() override;

private:
    float m_duration = 0;  ///< seconds elapsed
};
