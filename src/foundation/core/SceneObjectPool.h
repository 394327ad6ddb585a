#pragma once

#include <optional>

#include "engine/scene/Template.h"
#include "foundation/core/PooledSceneObject.h"

/// Reuses the clones of one template. None is made in advance.
class SceneObjectPool : public Engine::Component {
public:
    Engine::Template m_orgObject;  ///< its root carries a PooledSceneObject
    int m_defaultCapacity = 10;
    int m_maxSize = 20;  ///< the most idle clones kept

    /// Fixes the settings. The first frame or the first Get does it for an owner that has not.
    void Init();
    /// A clone whose DoSpawn has run.
    PooledSceneObject& Get();
    void Release(PooledSceneObject& obj) { obj.ReturnPool(); }
    /// Puts the clone under the pool's object first, so that it outlives its former parent.
    void ReleaseToChild(PooledSceneObject& obj);

protected:
    void OnFirstFrame() override { Init(); }

private:
    PooledSceneObject& CreateClone();

    std::optional<ComponentPool<PooledSceneObject>> m_pool;
};
