#pragma once

#include <string>
#include <string_view>

namespace Engine {

/// A string's bytes as the C libraries take them.
inline const unsigned char* BytesOf(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

inline unsigned char* BytesOf(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

}  // namespace Engine
