#pragma once

#include <string>
#include <string_view>

namespace sizzlyn::Utf8 {

inline constexpr char32_t REPLACEMENT = U'\uFFFD';

/// The characters of a text. Each malformed sequence becomes one `REPLACEMENT`.
std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view characters);

}  // namespace sizzlyn::Utf8
