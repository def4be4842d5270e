/*
 * Trims and splits texts without copying them: the results are views into the input and must not
 * outlive it.
 */
#include "sdk/base/Text.h"

namespace sizzlyn::SdkText {

std::string_view Trim(std::string_view text) {
    constexpr std::string_view WHITE_SPACE = " \t\n\v\f\r";
    const std::size_t first = text.find_first_not_of(WHITE_SPACE);
    if (first == std::string_view::npos) return {};
    // For "  ab " the first is 2 and the last 3, which gives a length of 2.
    return text.substr(first, text.find_last_not_of(WHITE_SPACE) - first + 1);
}

std::vector<std::string_view> SplitAtBars(std::string_view text) {
    std::vector<std::string_view> pieces;
    for (std::size_t bar = text.find('|'); bar != std::string_view::npos; bar = text.find('|')) {
        pieces.push_back(text.substr(0, bar));
        text.remove_prefix(bar + 1);
    }
    // The rest after the last bar, even when empty: "a||b" gives "a", "" and "b", and an empty
    // text gives one empty piece.
    pieces.push_back(text);
    return pieces;
}

}  // namespace sizzlyn::SdkText
