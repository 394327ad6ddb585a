#include "engine/storage/Base64.h"

#include <openssl/evp.h>

#include "engine/storage/Bytes.h"

namespace Engine::Base64 {

std::string Encode(std::string_view bytes) {
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(std::size_t(EVP_EncodeBlock(BytesOf(text), BytesOf(bytes), int(bytes.size()))));
    return text;
}

std::optional<std::string> Decode(std::string_view text) {
    if (text.empty()) return "";
    std::string bytes(text.size(), '\0');
    // The library counts the padding as bytes, and lets white space and misplaced padding through.
    const int padding = text.ends_with("==") ? 2 : text.ends_with('=');
    const int count = EVP_DecodeBlock(BytesOf(bytes), BytesOf(text), int(text.size())) - padding;
    if (count < 0) return std::nullopt;
    bytes.resize(std::size_t(count));
    if (Encode(bytes) != text) return std::nullopt;
    return bytes;
}

}  // namespace Engine::Base64
