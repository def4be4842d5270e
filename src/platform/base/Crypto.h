#pragma once

#include <string>
#include <string_view>

namespace sizzlyn {

/// The SHA-256 digest as 64 lower-case hex digits.
std::string Sha256Hex(std::string_view bytes);
/// Bytes from the system's cryptographic generator.
std::string SecureRandomBytes(std::size_t count);
std::string ToHex(std::string_view bytes);

}  // namespace sizzlyn
