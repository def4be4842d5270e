/*
 * Wraps OpenSSL's hashing and random bytes in strings, which hold raw bytes until ToHex makes them
 * readable.
 */
#include "platform/base/Crypto.h"

#include <stdexcept>

#include <fmt/format.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

namespace sizzlyn {

std::string Sha256Hex(std::string_view bytes) {
    std::string digest(SHA256_DIGEST_LENGTH, '\0');
    SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
           reinterpret_cast<unsigned char*>(digest.data()));
    return ToHex(digest);
}

std::string SecureRandomBytes(std::size_t count) {
    std::string bytes(count, '\0');
    // Throwing keeps the zero-filled buffer from being returned as if it were random.
    if (RAND_bytes(reinterpret_cast<unsigned char*>(bytes.data()), static_cast<int>(count)) != 1) {
        throw std::runtime_error("The system has no random bytes to give");
    }
    return bytes;
}

std::string ToHex(std::string_view bytes) {
    std::string hex;
    // Two digits for each byte, so 10 becomes "0a" and the text is twice as long as the input.
    for (const unsigned char byte : bytes) hex += fmt::format("{:02x}", byte);
    return hex;
}

}  // namespace sizzlyn
