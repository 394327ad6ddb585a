/*
 * Converts variables to and from Json for saving, and holds the changes that need more than a
 * plain assignment. Box and Unbox choose the conversion from the type at compile time, and Unbox
 * calls itself for the elements of a list. Restored and added values go through SetRuntimeValue,
 * so listeners hear of them.
 */
#include "toolkit/data/variables/Variables.h"

#include <algorithm>

#include "foundation/core/Saturating.h"

using namespace Engine;

namespace Wrenfield::StackyardEngine::Data::Variables {
namespace {

template <class T>
constexpr bool kIsList = requires {
    typename T::value_type;
};

template <class T>
Json Box(const T& value) {
    if constexpr (kIsList<T>) {
        return Json::Array(value.begin(), value.end());
    } else if constexpr (std::same_as<T, Symbols::SymbolicFloat>) {
        return value.ToJson();
    } else {
        return value;
    }
}

template <class T>
T Unbox(const Json& json) {
    if constexpr (kIsList<T>) {
        T list;
        for (const Json& item : json.AsArray()) list.push_back(Unbox<typename T::value_type>(item));
        return list;
    } else if constexpr (std::same_as<T, int>) {
        return json.AsInt();
    } else if constexpr (std::same_as<T, float>) {
        return json.AsFloat();
    } else if constexpr (std::same_as<T, bool>) {
        return json.AsBool();
    } else {
        return T::FromJson(json);
    }
}

}  // namespace

template <class T>
Json SaveableOf<T>::GetDefaultValue() const {
    return Box(_initialValue);
}

template <class T>
void SaveableOf<T>::RestoreState(const Json& obj) {
    // Unbox finishes before anything is assigned, so when it throws, the old value stays and no
    // event is raised.
    SetRuntimeValue(Unbox<T>(obj));
}

template <class T>
Json SaveableOf<T>::CaptureState() const {
    return Box(_runtimeValue);
}

// The member definitions above are visible only here, so a SaveableOf of another type needs its
// own line or it will not link.
template class SaveableOf<int>;
template class SaveableOf<float>;
template class SaveableOf<bool>;
template class SaveableOf<Symbols::SymbolicFloat>;
template class SaveableOf<std::vector<int>>;
template class SaveableOf<std::vector<bool>>;

void IntVariable::Add(int amount) {
    // The sum is made in 64 bits because an int could overflow before it is limited.
    SetRuntimeValue(SaturateToInt(std::int64_t(_runtimeValue) + amount));
}

void UniqueIntListVariable::AddElement(int element) {
    // The base method is not virtual: the duplicate check runs only for calls made through this
    // type.
    if (!Contains(element)) ListVariable::AddElement(element);
}

bool UniqueIntListVariable::Contains(int element) const {
    return std::ranges::find(_runtimeValue, element) != _runtimeValue.end();
}

}  // namespace Wrenfield::StackyardEngine::Data::Variables
