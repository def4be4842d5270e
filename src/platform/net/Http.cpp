/*
 * Encodes text for a URL one byte at a time.
 */
#include "platform/net/Http.h"

#include <fmt/format.h>

namespace sizzlyn {

std::string PercentEncode(std::string_view text) {
    constexpr std::string_view UNRESERVED = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";

    std::string encoded;
    for (const char character : text) {
        if (UNRESERVED.find(character) != std::string_view::npos) {
            encoded += character;
        } else {
            // The cast keeps bytes above 127 from going negative: é, in UTF-8 C3 A9, becomes
            // %C3%A9.
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(character));
        }
    }
    return encoded;
}

}  // namespace sizzlyn
