#pragma once

#include <map>
#include <type_traits>

#include "engine/core/Json.h"
#include "engine/storage/RecordFields.h"

/// Values to and from JSON: flags, numbers, enumerations, texts, records with RECORD_FIELDS, and vectors
/// and int-keyed maps of these. A value of the wrong shape throws a JsonError; unknown members are ignored.
namespace Engine::Record {

/// What a record's missing member means.
enum class Missing { Fails, KeepsDefault };

namespace Detail {
std::vector<std::string_view> SplitNames(std::string_view list);

template <class T>
concept IsRecord = requires {
    T::kFieldList;
};
template <class T>
concept IsMap = requires {
    typename T::mapped_type;
};
}  // namespace Detail

/// In the order of the fields.
template <class T>
const std::vector<std::string_view>& FieldNames() {
    static const std::vector<std::string_view> names = Detail::SplitNames(T::kFieldList);
    return names;
}

/// Calls `visit(name, field)` for each field in order.
template <class T, class Visit>
void ForEachField(T& record, Visit visit) {
    auto name = FieldNames<std::remove_const_t<T>>().begin();
    std::apply([&](auto&... field) { (visit(*name++, field), ...); }, record.Fields());
}

/// The id that a member of `object` is named by. Throws unless the name is its plain decimal text.
int IdOfMember(const Json& object, const std::string& name);

template <class T>
Json ToJson(const T& value) {
    if constexpr (Detail::IsRecord<T>) {
        Json::Members members;
        ForEachField(value,
                     [&](std::string_view name, const auto& field) { members.emplace_back(name, ToJson(field)); });
        return members;
    } else if constexpr (Detail::IsMap<T>) {
        Json::Members members;
        for (const auto& [id, item] : value) members.emplace_back(std::to_string(id), ToJson(item));
        return members;
    } else if constexpr (std::is_enum_v<T>) {
        return int(value);
    } else if constexpr (std::is_constructible_v<Json, T>) {
        return Json(value);
    } else {
        Json::Array items;
        for (const typename T::value_type& item : value) items.push_back(ToJson(item));
        return items;
    }
}

template <class T>
T FromJson(const Json& json, Missing missing = Missing::Fails) {
    T value{};
    if constexpr (Detail::IsRecord<T>) {
        ForEachField(value, [&]<class Field>(std::string_view name, Field& field) {
            const Json* member = json.Find(name);
            if (missing == Missing::KeepsDefault && (!member || member->IsNull())) return;
            field = FromJson<Field>(json.At(name), missing);
        });
    } else if constexpr (Detail::IsMap<T>) {
        for (const auto& [name, item] : json.AsObject()) {
            value[IdOfMember(json, name)] = FromJson<typename T::mapped_type>(item, missing);
        }
    } else if constexpr (std::is_same_v<T, bool>) {
        value = json.AsBool();
    } else if constexpr (std::is_same_v<T, int> || std::is_enum_v<T>) {
        value = T(json.AsInt());
    } else if constexpr (std::is_same_v<T, std::int64_t>) {
        value = json.AsLong();
    } else if constexpr (std::is_same_v<T, float>) {
        value = json.AsFloat();
    } else if constexpr (std::is_same_v<T, std::string>) {
        value = json.AsText();
    } else {
        for (const Json& item : json.AsArray()) value.push_back(FromJson<typename T::value_type>(item, missing));
    }
    return value;
}

}  // namespace Engine::Record
