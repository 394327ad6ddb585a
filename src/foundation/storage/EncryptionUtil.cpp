/*
 * Encrypts and decrypts byte strings with AES, either as a separate IV and ciphertext or as one
 * file image, the IV first. Both directions put the key through the same check, and the file
 * functions build on the in-memory pair. Unusable arguments throw.
 */
#include "foundation/storage/EncryptionUtil.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/storage/Aes.h"
#include "engine/storage/FileSystem.h"

using namespace Engine;

namespace SharedUtils::EncryptionUtil {
namespace {

std::string_view KeyBytes(std::string_view key) {
    if (key.size() < Aes::kKeySize) throw std::invalid_argument("키는 32바이트(256비트)여야 합니다.");
    // Only these leading bytes count: keys that differ later are interchangeable, and non-ASCII
    // bytes there pass unnoticed.
    key = key.substr(0, Aes::kKeySize);
    // With any wider character among them, 32 characters are more than 32 bytes.
    if (std::ranges::any_of(key, [](unsigned char byte) { return byte > 0x7f; })) throw Aes::Error("invalid key size");
    return key;
}

}  // namespace

Encrypted Encrypt(std::string_view data, std::string_view key) {
    if (data.empty()) throw std::invalid_argument("암호화할 데이터가 비어 있습니다.");
    const std::string iv = Aes::RandomIv();
    // The IV is new for each call, so decryption needs this one back with the data.
    return {Aes::Encrypt(data, KeyBytes(key), iv), iv};
}

std::string Decrypt(std::string_view encryptedData, std::string_view iv, std::string_view key) {
    if (encryptedData.empty()) throw std::invalid_argument("복호화할 데이터가 비어 있습니다.");
    if (iv.size() != Aes::kIvSize) throw std::invalid_argument("IV는 16바이트여야 합니다.");
    return Aes::Decrypt(encryptedData, KeyBytes(key), iv);
}

void EncryptToFile(std::string_view data, const std::filesystem::path& filePath, std::string_view key) {
    const Encrypted encrypted = Encrypt(data, key);
    FileSystem().Write(filePath, encrypted.iv + encrypted.data);
}

std::string DecryptFromFile(std::string_view fileData, std::string_view key) {
    // A file of exactly the IV's size passes here, but Decrypt then throws on its empty remainder.
    if (fileData.size() < Aes::kIvSize) {
        throw std::invalid_argument(
            fmt::format("파일 크기가 너무 작습니다. 최소 16바이트(IV) 필요, 현재: {} 바이트", fileData.size()));
    }
    return Decrypt(fileData.substr(Aes::kIvSize), fileData.substr(0, Aes::kIvSize), key);
}

}  // namespace SharedUtils::EncryptionUtil
