#pragma once

#include <string>

#include "engine/core/Event.h"

/// A data asset of one value, shared by std::shared_ptr.
template <class T>
class DataAssetVariable {
public:
    Engine::Event<T> OnValueChanged;

    const T& Value() const { return runtimeValue; }
    /// Announces the value even when it is the same as before.
    void SetValue(T value) {
        runtimeValue = std::move(value);
        OnValueChanged.Raise(runtimeValue);
    }

private:
    T runtimeValue{};
};

using BoolAssetVariable = DataAssetVariable<bool>;
using IntAssetVariable = DataAssetVariable<int>;
using FloatAssetVariable = DataAssetVariable<float>;
using StringAssetVariable = DataAssetVariable<std::string>;
