#pragma once

#include <optional>

#include "engine/storage/Record.h"
#include "engine/storage/SaveFolder.h"

/// Typed values by key (see Record.h), each in its own `<key>.json` of the save folder. A file that does not
/// hold the type asked for is damaged: see SaveFolder.h.
namespace Engine::SaveFiles {

inline std::string FileName(std::string_view key) {
    return std::string(key) + ".json";
}

template <class T>
std::optional<T> Load(std::string_view key) {
    std::optional<T> value;
    SaveFolder::Read(FileName(key), [&](const std::string& text) { value = Record::FromJson<T>(Json::Parse(text)); });
    return value;
}

template <class T>
void Save(std::string_view key, const T& value) {
    SaveFolder::Write(FileName(key), Record::ToJson(value).Dump(),
                      [](const std::string& text) { Record::FromJson<T>(Json::Parse(text)); });
}

inline bool Exists(std::string_view key) {
    return SaveFolder::Exists(FileName(key));
}

inline void Delete(std::string_view key) {
    SaveFolder::Delete(FileName(key));
}

}  // namespace Engine::SaveFiles
