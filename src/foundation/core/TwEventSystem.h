#pragma once

#include <any>
#include <map>
#include <typeindex>

#include "foundation/core/Singleton.h"

struct TwEvents {};
struct EventBase {};

/// A stage's saved progress is about to be wiped.
struct EventDeleteStageInfo : EventBase {
    explicit EventDeleteStageInfo(int wipedStage = 0) : stage(wipedStage) {}

    int stage;
};

/// A camera tour has returned to the keeper.
struct EventFocusPlayerComplete : EventBase {};

/// A star-pass reward was claimed, or its panel closed.
struct EventStarPassRewardConfirm : EventBase {};

/// The scene's bus for notices that have no single owner. Handlers run at once, in the order they
/// subscribed, and only for exactly their type.
///
///     TwEventSystem::Instance().Subscribe<EventDeleteStageInfo>({this, &Office::OnDeleteStageInfo});
class TwEventSystem : public Singleton<TwEventSystem> {
public:
    template <class T>
    void Subscribe(Engine::Callback<const T&> handler) {
        eventDictionary.try_emplace(typeid(T), Handlers<T>());
        Find<T>()->Add(std::move(handler));
    }

    /// Removes the last equal handler. Never creates a bus.
    template <class T>
    static void Removesubscribe(const Engine::Callback<const T&>& handler) {
        if (IsValid()) instance()->Unsubscribe<T>(handler);
    }

    template <class T>
    void Publish(const T& event) {
        if (const Handlers<T>* handlers = Find<T>()) handlers->Raise(event);
    }

protected:
    template <class T>
    void Unsubscribe(const Engine::Callback<const T&>& handler) {
        Handlers<T>* handlers = Find<T>();
        if (!handlers) return;
        handlers->Remove(handler);
        if (!handlers->HasHandlers()) eventDictionary.erase(typeid(T));
    }

private:
    template <class T>
    using Handlers = Engine::Event<const T&>;

    template <class T>
    Handlers<T>* Find() {
        const auto entry = eventDictionary.find(typeid(T));
        return entry == eventDictionary.end() ? nullptr : std::any_cast<Handlers<T>>(&entry->second);
    }

    std::map<std::type_index, std::any> eventDictionary;
};
