#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "toolkit/data/symbols/SymbolicFloat.h"
#include "toolkit/data/variables/Saveable.h"

namespace Wrenfield::StackyardEngine::Data::Variables {

/// A Saveable of one T. It starts at its initial value when it is loaded, and no scene change resets it.
template <class T>
class SaveableOf : public Saveable {
public:
    T _initialValue{};
    Engine::Event<const T&> ValueSet;

    const T& RuntimeValue() const { return _runtimeValue; }
    /// Raises ValueSet even when the value is the same as before.
    void SetRuntimeValue(T value) {
        _runtimeValue = std::move(value);
        OnValueChanged(_runtimeValue);
    }

    void OnEnable() override { SetRuntimeValue(_initialValue); }
    Engine::Json GetDefaultValue() const override;
    void RestoreState(const Engine::Json& obj) override;
    Engine::Json CaptureState() const override;

protected:
    void OnValueChanged(const T& t) { ValueSet.Raise(t); }

    T _runtimeValue{};
};

class IntVariable : public SaveableOf<int> {
public:
    /// Stops at the ends of the range.
    void Add(int amount);
};

class FloatVariable : public SaveableOf<float> {};
class BoolVariable : public SaveableOf<bool> {};
class SymbolicFloatVariable : public SaveableOf<Symbols::SymbolicFloat> {};

template <class Element>
class ListVariable : public SaveableOf<std::vector<Element>> {
public:
    void AddElement(Element element) {
        this->_runtimeValue.push_back(element);
        this->OnValueChanged(this->_runtimeValue);
    }
};

class IntListVariable : public ListVariable<int> {};
class BoolListVariable : public ListVariable<bool> {};

class UniqueIntListVariable : public ListVariable<int> {
public:
    /// Does nothing, and raises nothing, for one that it contains.
    void AddElement(int element);
    bool Contains(int element) const;
};

}  // namespace Wrenfield::StackyardEngine::Data::Variables
