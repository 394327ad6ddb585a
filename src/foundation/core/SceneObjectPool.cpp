/*
 * Builds a ComponentPool on first need and gives it the steps for its clones: instantiate, spawn,
 * switch off and destroy. Releases go through the clone's own ReturnPool, which calls the pool in
 * turn.
 */
#include "foundation/core/SceneObjectPool.h"

void SceneObjectPool::Init() {
    // Capacity and size are read only once, while the template is read for each new clone.
    if (m_pool) return;
    ComponentPool<PooledSceneObject>::Callbacks callbacks{
        .create = [this]() -> PooledSceneObject& { return CreateClone(); },
        .onGet = [](PooledSceneObject& clone) { clone.DoSpawn(); },
        .onRelease = [](PooledSceneObject& clone) { clone.GetObject().SetActive(false); },
        .onDestroy = [](PooledSceneObject& clone) { clone.GetObject().Destroy(); },
    };
    m_pool.emplace(std::move(callbacks), m_defaultCapacity, m_maxSize);
}

PooledSceneObject& SceneObjectPool::Get() {
    Init();
    return m_pool->Get();
}

void SceneObjectPool::ReleaseToChild(PooledSceneObject& obj) {
    obj.GetObject().SetParent(&GetObject());
    obj.ReturnPool();
}

PooledSceneObject& SceneObjectPool::CreateClone() {
    Engine::Object& object = m_orgObject.Instantiate();
    auto* clone = object.GetComponent<PooledSceneObject>();
    if (!clone) {
        // Otherwise the unusable clone would stay in the scene after the throw.
        object.Destroy();
        throw std::logic_error("the template " + m_orgObject.Name() + " has no PooledSceneObject");
    }
    // The pool exists by now, since only its own Get leads here.
    clone->SetPool(*m_pool);
    object.SetActive(false);
    return *clone;
}
