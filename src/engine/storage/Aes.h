#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

/// AES-256 in CBC mode with PKCS#7 padding. Strings hold bytes here.
namespace Engine::Aes {

inline constexpr std::size_t kKeySize = 32;
inline constexpr std::size_t kIvSize = 16;

/// A key or an IV of the wrong size, or data that the key does not decipher.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// From the system's randomness, not the game's.
std::string RandomIv();
std::string Encrypt(std::string_view data, std::string_view key, std::string_view iv);
std::string Decrypt(std::string_view data, std::string_view key, std::string_view iv);

}  // namespace Engine::Aes
