#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"

namespace Engine {

/// One function with an owner. It reads as unset, and calling it does nothing, once the owner is gone.
///
///     ads.actionCompleted = {this, &Panel::OnWatched};
///     popup.onClose = {this, [this] { Refresh(); }};
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <std::invocable<Args...> Function>
    Callback(const Tracked* owner, Function function)
        : m_owner(owner->GetLifetime()), m_function(std::make_shared<const Target>(std::move(function))) {}

    template <class Owner, class Method>
    requires std::is_member_function_pointer_v<Method> Callback(Owner* owner, Method method)
        : Callback(owner, [owner, method](Args... args) { (owner->*method)(args...); }) {
        m_method = KeyOf(method);
    }

    explicit operator bool() const { return m_owner.IsAlive(); }

    /// The function may clear or replace this callback while it runs.
    void operator()(Args... args) const {
        if (!*this) return;
        const std::shared_ptr<const Target> function = m_function;
        (*function)(args...);
    }

    bool BelongsTo(const Tracked* owner) const { return m_owner == owner->GetLifetime(); }

    /// Whether both were made from the same owner and method, or are copies of one callback.
    bool operator==(const Callback& other) const {
        const bool sameMethod = m_method != MethodKey() && m_method == other.m_method;
        return m_owner == other.m_owner && (sameMethod || m_function == other.m_function);
    }

private:
    using Target = std::function<void(Args...)>;
    using MethodKey = std::array<std::byte, 2 * sizeof(void*)>;

    template <class Method>
    static MethodKey KeyOf(Method method) {
        static_assert(sizeof method <= sizeof(MethodKey));
        MethodKey key{};
        std::memcpy(key.data(), &method, sizeof method);
        return key;
    }

    Lifetime m_owner;
    std::shared_ptr<const Target> m_function;
    MethodKey m_method{};
};

/// A list of callbacks, called in the order they were added. A subscription ends with its owner, so
/// nobody has to unsubscribe before dying.
template <class... Args>
class Event {
public:
    using Handler = Callback<Args...>;

    /// Adding a handler twice makes it run twice.
    void Add(Handler handler) {
        Edit([&](List& list) { list.push_back(std::move(handler)); });
    }
    template <class Owner, class Function>
    void Add(Owner* owner, Function function) {
        Add(Handler(owner, std::move(function)));
    }

    /// Removes the last handler equal to the given one, if any.
    void Remove(const Handler& handler) {
        Edit([&](List& list) {
            for (std::size_t i = list.size(); i-- > 0;) {
                if (list[i] != handler) continue;
                list.erase(list.begin() + std::ptrdiff_t(i));
                return;
            }
        });
    }
    template <class Owner, class Method>
    void Remove(Owner* owner, Method method) {
        Remove(Handler(owner, method));
    }

    void RemoveAll(const Tracked* owner) {
        Edit([&](List& list) { std::erase_if(list, [&](const Handler& h) { return h.BelongsTo(owner); }); });
    }
    void Clear() { m_handlers.reset(); }

    bool HasHandlers() const {
        if (!m_handlers) return false;
        for (const Handler& handler : *m_handlers) {
            if (handler) return true;
        }
        return false;
    }

    /// Calls the handlers that the list has now, less those whose owner dies meanwhile. A handler may
    /// change or destroy the list. An exception stops the walk and reaches the caller.
    void Raise(Args... args) const {
        if (!m_handlers) return;
        const std::shared_ptr<List> handlers = m_handlers;
        for (const Handler& handler : *handlers) handler(args...);
    }

private:
    using List = std::vector<Handler>;

    /// A list that is being raised, or is shared with a copy of this event, is left as it is.
    template <class Change>
    void Edit(Change change) {
        if (m_handlers.use_count() != 1) m_handlers = std::make_shared<List>(m_handlers ? *m_handlers : List());
        std::erase_if(*m_handlers, [](const Handler& handler) { return !handler; });
        change(*m_handlers);
    }

    std::shared_ptr<List> m_handlers;
};

}  // namespace Engine
