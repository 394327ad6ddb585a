#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>

namespace Engine {

/// Tells whether a Tracked thing still exists. Main thread only.
class Lifetime {
public:
    bool IsAlive() const { return s_generations[m_slot] == m_generation; }
    bool operator==(const Lifetime&) const = default;

private:
    friend class Tracked;

    static const std::uint32_t* s_generations;  ///< by slot; slot 0 is never alive

    std::uint32_t m_slot = 0;
    std::uint32_t m_generation = 0;
};

/// Base of whatever a Ref can point to or can own a subscription, a tween or a callback.
/// A copy is another thing, with a lifetime of its own.
class Tracked {
public:
    Tracked();
    Tracked(const Tracked&) : Tracked() {}
    Tracked& operator=(const Tracked&) { return *this; }
    virtual ~Tracked() { Expire(); }

    Lifetime GetLifetime() const { return m_lifetime; }

protected:
    /// Makes every handle read as none now, ahead of the destructors.
    void Expire();

private:
    Lifetime m_lifetime;
};

[[noreturn]] void ThrowEmptyRef();

/// A handle that does not own its target and reads as null once the target is gone. Following an empty
/// one throws. T may be incomplete wherever the handle is only stored, copied or tested.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : m_target(target), m_lifetime(target ? target->GetLifetime() : Lifetime()) {}
    Ref(T& target) : Ref(&target) {}
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const { return m_lifetime.IsAlive() ? m_target : nullptr; }
    operator T*() const { return Get(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!m_lifetime.IsAlive()) ThrowEmptyRef();
        return m_target;
    }

private:
    T* m_target = nullptr;
    Lifetime m_lifetime;
};

}  // namespace Engine
