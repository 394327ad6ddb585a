#pragma once

#include <filesystem>
#include <string>
#include <string_view>

/// The cipher of the data files: a 16-byte IV, then AES-256-CBC. Strings hold bytes here. The key is the
/// first 32 characters of the key text. A bad argument throws std::invalid_argument, and what the cipher
/// refuses throws Engine::Aes::Error.
namespace SharedUtils::EncryptionUtil {

struct Encrypted {
    std::string data;
    std::string iv;  ///< fresh at every call
};

Encrypted Encrypt(std::string_view data, std::string_view key);
std::string Decrypt(std::string_view encryptedData, std::string_view iv, std::string_view key);

/// Throws a std::system_error when the file cannot be written.
void EncryptToFile(std::string_view data, const std::filesystem::path& filePath, std::string_view key);
std::string DecryptFromFile(std::string_view fileData, std::string_view key);

}  // namespace SharedUtils::EncryptionUtil
