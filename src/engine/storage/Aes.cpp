/*
 * Encrypts and decrypts byte strings through OpenSSL. Both directions share Run, which checks the
 * sizes, feeds all data in one update and reports failures as Error.
 */
#include "engine/storage/Aes.h"

#include <memory>

#include <openssl/evp.h>
#include <openssl/rand.h>

#include "engine/storage/Bytes.h"

namespace Engine::Aes {
namespace {

// The order matters: OpenSSL takes 0 for decryption and 1 for encryption.
enum Direction { kDecrypt, kEncrypt };

constexpr std::size_t kBlockSize = 16;

std::string Run(Direction direction, std::string_view data, std::string_view key, std::string_view iv) {
    if (key.size() != kKeySize) throw Error("invalid key size");
    if (iv.size() != kIvSize) throw Error("invalid IV size");

    const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> cipher(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    // Padding adds 1 to 16 bytes, so 16 bytes encrypt to 32; the spare block makes room, and the
    // resize below trims what is unused.
    std::string result(data.size() + kBlockSize, '\0');
    int body = 0, tail = 0;
    if (!cipher || !EVP_CipherInit_ex(cipher.get(), EVP_aes_256_cbc(), nullptr, BytesOf(key), BytesOf(iv), direction) ||
        !EVP_CipherUpdate(cipher.get(), BytesOf(result), &body, BytesOf(data), int(data.size()))) {
        throw Error("the cipher is not available");
    }
    // Writes the last block after the body. When decrypting, it fails on malformed padding or an
    // incomplete block.
    if (!EVP_CipherFinal_ex(cipher.get(), BytesOf(result) + body, &tail)) {
        throw Error("the key is wrong or the data is damaged");
    }
    result.resize(std::size_t(body + tail));
    return result;
}

}  // namespace

std::string RandomIv() {
    std::string iv(kIvSize, '\0');
    if (RAND_bytes(BytesOf(iv), int(iv.size())) != 1) throw Error("the system has no random bytes");
    return iv;
}

std::string Encrypt(std::string_view data, std::string_view key, std::string_view iv) {
    return Run(kEncrypt, data, key, iv);
}

std::string Decrypt(std::string_view data, std::string_view key, std::string_view iv) {
    return Run(kDecrypt, data, key, iv);
}

}  // namespace Engine::Aes
