/*
 * Cuts table text into pieces and reads integers from them: Split at '-' turns "1500_2-1505_2"
 * into two pieces, and ParsePair makes each a pair through ParseInt. The pieces are views into the
 * caller's text, which must outlive them.
 */
#include "foundation/data/content/TableText.h"

#include <charconv>

namespace sizzlyn::TableText {

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (auto end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    pieces.push_back(text);
    return pieces;
}

std::optional<int> ParseInt(std::string_view text) {
    int value = 0;
    const char* const last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, value);
    // Stopping before the end rejects "12a"; the error covers empty text and numbers beyond int.
    if (error != std::errc() || end != last) return std::nullopt;
    return value;
}

std::optional<std::pair<int, int>> ParsePair(std::string_view text) {
    const auto joint = text.find('_');
    if (joint == std::string_view::npos) return std::nullopt;
    const auto first = ParseInt(text.substr(0, joint));
    // "1_2_3" fails here, since "2_3" is not a whole integer.
    const auto second = ParseInt(text.substr(joint + 1));
    if (!first || !second) return std::nullopt;
    return std::pair(*first, *second);
}

}  // namespace sizzlyn::TableText
