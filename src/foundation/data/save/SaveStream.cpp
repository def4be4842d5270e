/*
 * Wraps a text in the fixed bytes of a one-string stream and takes it out again. Wrap writes the
 * preamble, a variable-length size, the text and an end byte; Unwrap checks these in the same
 * order and gives up at the first mismatch.
 */
#include "foundation/data/save/SaveStream.h"

#include <cstdint>

namespace sizzlyn::SaveStream {
namespace {

using namespace std::string_view_literals;

// The sv suffix keeps the zero bytes; read as a plain C string, this would end at its very first
// byte.
constexpr std::string_view PREAMBLE =
    "\x00"                 // record: stream header
    "\x01\x00\x00\x00"     // root id
    "\xFF\xFF\xFF\xFF"     // header id
    "\x01\x00\x00\x00"     // major version
    "\x00\x00\x00\x00"     // minor version
    "\x06"                 // record: string
    "\x01\x00\x00\x00"sv;  // object id
constexpr char MESSAGE_END = '\x0B';

constexpr int MAX_LENGTH_BYTES = 5;
constexpr int BITS_PER_BYTE = 7;
constexpr unsigned MORE_FOLLOWS = 1u << BITS_PER_BYTE;

/// Takes the length prefix off the front of `bytes`.
std::optional<std::uint64_t> TakeLength(std::string_view& bytes) {
    std::uint64_t length = 0;
    for (int i = 0; i < MAX_LENGTH_BYTES && !bytes.empty(); ++i) {
        const auto byte = static_cast<unsigned char>(bytes.front());
        bytes.remove_prefix(1);
        length |= std::uint64_t{byte % MORE_FOLLOWS} << (i * BITS_PER_BYTE);
        if (byte < MORE_FOLLOWS) return length;
    }
    return std::nullopt;
}

}  // namespace

std::string Wrap(std::string_view text) {
    std::string bytes(PREAMBLE);
    bytes.reserve(PREAMBLE.size() + MAX_LENGTH_BYTES + text.size() + 1);
    std::size_t length = text.size();
    // Seven bits a byte, lowest first, with the top bit set while more follow. The cast keeps the
    // low eight bits, so 300 becomes AC 02, which TakeLength reads back as 44 + (2 << 7).
    for (; length >= MORE_FOLLOWS; length >>= BITS_PER_BYTE) bytes += static_cast<char>(length | MORE_FOLLOWS);
    bytes += static_cast<char>(length);
    bytes += text;
    bytes += MESSAGE_END;
    return bytes;
}

std::optional<std::string_view> Unwrap(std::string_view bytes) {
    if (!bytes.starts_with(PREAMBLE)) return std::nullopt;
    bytes.remove_prefix(PREAMBLE.size());
    const auto length = TakeLength(bytes);
    // A length equal to what remains fails too, as the end byte must still fit behind the text;
    // this also keeps the index in range.
    if (!length || *length >= bytes.size() || bytes[*length] != MESSAGE_END) return std::nullopt;
    // A view into the caller's bytes, valid only as long as they are.
    return bytes.substr(0, *length);
}

}  // namespace sizzlyn::SaveStream
