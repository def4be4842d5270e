#pragma once

#include <charconv>
#include <optional>
#include <string_view>
#include <vector>

/// Reading the short texts that callers and the back end hand to the SDK.
namespace sizzlyn::SdkText {

std::string_view Trim(std::string_view text);

inline bool IsBlank(std::string_view text) {
    return Trim(text).empty();
}

/// The pieces between vertical bars; one more than there are bars.
std::vector<std::string_view> SplitAtBars(std::string_view text);

/// A decimal number that fits the type, with an optional sign and white space around it.
template <class Integer>
std::optional<Integer> ParseInteger(std::string_view text) {
    text = Trim(text);
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Integer number = 0;
    const char* end = text.data() + text.size();
    const std::from_chars_result result = std::from_chars(text.data(), end, number);
    if (result.ec != std::errc() || result.ptr != end) return std::nullopt;
    return number;
}

}  // namespace sizzlyn::SdkText
