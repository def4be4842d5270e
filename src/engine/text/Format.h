#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace sizzlyn {

/// A number or a text that goes into a placeholder.
struct TextArgument {
    explicit TextArgument(std::integral auto number) : value(static_cast<std::int64_t>(number)) {}
    explicit TextArgument(float number) : value(number) {}
    explicit TextArgument(double number) : value(number) {}
    explicit TextArgument(std::string_view text) : value(std::string(text)) {}

    bool operator==(const TextArgument&) const = default;

    std::variant<std::int64_t, float, double, std::string> value;
};

using TextArguments = std::vector<TextArgument>;

/// Fills the placeholders of a pattern of the code's own, such as a clock: "{0}", or "{1:D2}" with a format of
/// `FormatNumber`; "{{" and "}}" are braces. A placeholder that is malformed or has no argument stays as written. The
/// texts of the tables are filled by `Localization::Fill`, in each language's own way.
std::string FormatWith(std::string_view pattern, const TextArguments& arguments);

template <class... Args>
std::string Format(std::string_view pattern, const Args&... arguments) {
    return FormatWith(pattern, {TextArgument(arguments)...});
}

}  // namespace sizzlyn
