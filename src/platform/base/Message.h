#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace sizzlyn {

using MessageValue = std::variant<std::int64_t, double, std::string>;

/// Fills a message in ICU's format, the way the language (an ISO code such as "ru") writes it. "{0}" writes a number
/// with the language's digits and separators, and "{0,number,0.00}" to a picture (a blank before the picture would be
/// a part of it). "{0, plural, one {# coin} other {# coins}}" takes the language's plural categories, and
/// "{1, select, ...}" chooses by a text. An apostrophe quotes only before a brace or a `#`. A message that does not
/// parse is shown as written, and a placeholder without a value stays, so that a bad translation never stops the game.
std::string FillMessage(std::string_view pattern, std::span<const MessageValue> values, std::string_view language);

}  // namespace sizzlyn
