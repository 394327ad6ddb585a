#pragma once

#include "engine/scene/Component.h"
#include "foundation/core/ComponentPool.h"

namespace Engine {
class TweenPlayer;
}

class PoolObject : public Engine::Component {
public:
    virtual void DoSpawn() = 0;
    virtual void ReturnPool() = 0;
};

/// The component by which a SceneObjectPool knows its clones.
class PooledSceneObject : public PoolObject {
public:
    void SetPool(ComponentPool<PooledSceneObject>& pool) { m_pool = pool; }

    /// Activates the object.
    void DoSpawn() override;
    /// Deactivates and releases an object that is switched on, so returning one twice is harmless.
    void ReturnPool() override;

protected:
    Engine::Ref<ComponentPool<PooledSceneObject>> m_pool;
};

/// Also plays its tween from the start at every spawn.
class PooledSceneObjectTween : public PooledSceneObject {
public:
    Engine::Ref<Engine::TweenPlayer> m_tweenAnimation;  ///< optional

    void DoSpawn() override;
};
