#pragma once

#include <algorithm>
#include <deque>

#include "toolkit/data/DataAsset.h"
#include "toolkit/helpers/TemplateOf.h"

namespace Wrenfield::StackyardEngine::Pools {

/// Tells a pool that the scene of its objects has ended.
class PoolInformer : public Engine::Component {
public:
    Engine::Event<> Destroyed;

private:
    void OnDestroy() override { Destroyed.Raise(); }
};

/// Reusable copies of a template. The scene owns them; the pool outlives it, and starts empty in the next.
template <class T>
class ObjectPool : public Data::DataAsset {
public:
    int MaxSize = 0;  ///< it keeps one more idle object than this
    Helpers::TemplateOf<T> _template;

    /// The one that has been idle longest, or a new one. Active either way.
    T& Get() {
        if (!_poolInformer) {
            _poolInformer = Engine::Object::Create("PoolInformer").AddComponent<PoolInformer>();
            _poolInformer->Destroyed.Add(this, &ObjectPool::PoolInformerOnDestroyed);
        }
        std::erase_if(_pooledObjectQueue, [](const T* idle) { return !idle || idle->GetObject().IsDoomed(); });
        if (_pooledObjectQueue.empty()) return _template.Instantiate();

        T& oldest = *_pooledObjectQueue.front();
        _pooledObjectQueue.pop_front();
        oldest.GetObject().SetActive(true);
        return oldest;
    }

    /// A second release is ignored.
    void Release(T& t) {
        Engine::Object& object = t.GetObject();
        if (object.IsDoomed() || std::ranges::count(_pooledObjectQueue, &t, &Engine::Ref<T>::Get) > 0) return;
        if (std::ssize(_pooledObjectQueue) > MaxSize) return object.Destroy();
        _pooledObjectQueue.emplace_back(t);
        object.SetActive(false);
    }

protected:
    ObjectPool() = default;

private:
    void PoolInformerOnDestroyed() {
        _poolInformer = nullptr;
        _pooledObjectQueue.clear();
    }

    std::deque<Engine::Ref<T>> _pooledObjectQueue;
    Engine::Ref<PoolInformer> _poolInformer;
};

}  // namespace Wrenfield::StackyardEngine::Pools
