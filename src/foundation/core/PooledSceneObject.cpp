/*
 * Switches pooled objects on at spawn, and on return switches them off before handing them back to
 * their pool.
 */
#include "foundation/core/PooledSceneObject.h"

#include "engine/tween/TweenPlayer.h"

void PooledSceneObject::DoSpawn() {
    GetObject().SetActive(true);
}

void PooledSceneObject::ReturnPool() {
    if (!GetObject().IsActiveSelf()) return;
    GetObject().SetActive(false);
    if (m_pool) m_pool->Release(*this);
}

void PooledSceneObjectTween::DoSpawn() {
    PooledSceneObject::DoSpawn();
    if (m_tweenAnimation) m_tweenAnimation->Replay();
}
