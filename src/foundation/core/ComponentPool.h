#pragma once

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <vector>

#include "engine/core/Ref.h"

/// A stack of idle components, which the scene owns. What taking and returning one mean is up to its owner.
template <class T>
class ComponentPool : public Engine::Tracked {
public:
    struct Callbacks {
        std::function<T&()> create;
        std::function<void(T&)> onGet, onRelease;
        std::function<void(T&)> onDestroy;  ///< for one released when `maxSize` are idle already
    };

    /// Throws std::invalid_argument unless `maxSize` is above 0.
    ComponentPool(Callbacks callbacks, int defaultCapacity, int maxSize)
        : m_callbacks(std::move(callbacks)), m_maxSize(maxSize) {
        if (maxSize <= 0) throw std::invalid_argument("a pool's maximum size must be above 0");
        m_idle.reserve(std::size_t(std::max(defaultCapacity, 0)));
    }

    /// The one released last, or a new one.
    T& Get() {
        T* item = nullptr;
        for (; !item && !m_idle.empty(); m_idle.pop_back()) {
            if (m_idle.back() && !m_idle.back()->GetObject().IsDoomed()) item = m_idle.back();
        }
        if (!item) item = &m_callbacks.create();
        m_callbacks.onGet(*item);
        return *item;
    }

    /// Throws std::logic_error for one that is idle already.
    void Release(T& item) {
        if (std::ranges::count(m_idle, &item, &Engine::Ref<T>::Get) > 0) {
            throw std::logic_error("an object was released to its pool twice");
        }
        m_callbacks.onRelease(item);
        if (IdleCount() < m_maxSize) {
            m_idle.emplace_back(item);
        } else {
            m_callbacks.onDestroy(item);
        }
    }

    int IdleCount() const { return int(m_idle.size()); }

private:
    Callbacks m_callbacks;
    int m_maxSize;
    std::vector<Engine::Ref<T>> m_idle;
};
