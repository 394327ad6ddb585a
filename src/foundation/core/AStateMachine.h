#pragma once

#include <map>

#include "engine/scene/Component.h"

/// One state of an AStateMachine; a component, usually of the machine's own object.
template <class TOwner>
class AState : public Engine::Component {
public:
    void Setup(Engine::Ref<TOwner> owner) { m_owner = owner; }

    virtual void StateEnter() = 0;
    virtual void StateExit() = 0;
    virtual void StateUpdate() = 0;

protected:
    Engine::Ref<TOwner> m_owner;
};

/// The owner fills `m_states` and calls Excute every frame. The value starts at 0 with no state entered, so
/// to enter the state of 0 first, set `m_eState` to something else.
template <class TEnum, class TOwner>
class AStateMachine : public Engine::Component {
public:
    /// A value without a state exits the current one, which then stays current.
    virtual void ChangeState(TEnum next) {
        if (next == m_eState) return;
        if (m_currentState) m_currentState->StateExit();
        const auto entry = m_states.find(next);
        if (entry == m_states.end()) return;
        m_eState = next;
        m_currentState = entry->second;
        m_currentState->StateEnter();
    }

    void Excute() {
        if (m_currentState) m_currentState->StateUpdate();
    }

protected:
    void OnCreate() override {}

    TEnum m_eState{};
    Engine::Ref<AState<TOwner>> m_currentState;
    std::map<TEnum, Engine::Ref<AState<TOwner>>> m_states;
};
