/*
 * Fills numbered placeholders in one pass from left to right. `FormatWith` offers what follows an
 * opening brace to `Fill`, and copies the brace as plain text when that answers with nothing.
 * Filled-in texts are not scanned again, so braces in an argument stay as they are.
 */
#include "engine/text/Format.h"

#include <charconv>
#include <optional>

#include "engine/text/NumberFormat.h"

namespace sizzlyn {
namespace {

struct ArgumentWriter {
    std::string_view format;

    std::string operator()(const std::string& text) const { return text; }
    std::string operator()(auto number) const { return FormatNumber(number, format); }
};

/// `placeholder` is what stands between the braces.
std::optional<std::string> Fill(std::string_view placeholder, const TextArguments& arguments) {
    std::size_t index = 0;
    const char* end = placeholder.data() + placeholder.size();
    const auto [rest, error] = std::from_chars(placeholder.data(), end, index);
    // "1:D2" stops at the colon with index 1, and "D2" becomes the format.
    if (error != std::errc{} || index >= arguments.size() || (rest != end && *rest != ':')) return std::nullopt;
    return std::visit(ArgumentWriter{{rest == end ? end : rest + 1, end}}, arguments[index].value);
}

}  // namespace

std::string FormatWith(std::string_view pattern, const TextArguments& arguments) {
    std::string text;
    while (!pattern.empty()) {
        const std::size_t close = pattern.starts_with('{') ? pattern.find('}') : std::string_view::npos;
        if (const auto filled =
                close == std::string_view::npos ? std::nullopt : Fill(pattern.substr(1, close - 1), arguments)) {
            text += *filled;
            pattern.remove_prefix(close + 1);
        } else {
            text += pattern.front();
            // "{{0}}" first tries "{0", which is no number, then gives "{", "0" and "}".
            pattern.remove_prefix(pattern.starts_with("{{") || pattern.starts_with("}}") ? 2 : 1);
        }
    }
    return text;
}

}  // namespace sizzlyn
