#pragma once

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

/// The small notations inside content tables, such as "1500_2-1505_2".
namespace sizzlyn::TableText {

/// Empty pieces are kept, so an empty text has one.
std::vector<std::string_view> Split(std::string_view text, char separator);
/// Nothing unless the whole text is an integer.
std::optional<int> ParseInt(std::string_view text);
/// Two integers joined by '_'.
std::optional<std::pair<int, int>> ParsePair(std::string_view text);

}  // namespace sizzlyn::TableText
