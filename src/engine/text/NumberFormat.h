#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

/// Numbers written as .NET writes them in its invariant culture, whatever the locale. A number's exact binary value is
/// first taken to its type's decimal digits (15 for a double, 7 for a float), and those to the format's; both roundings
/// go half away from zero, so the float 643073.25 has the digits 643073.3, and 1.125 to two decimals is 1.13.
///
/// Formats: none or "G" (general), "D2" (padded), "F2" (fixed), "N0" (grouped), and pictures made of `0`, `#`, `,`, `.`
/// and an exponent, such as "00", "0.##", "#,##0" and "0.00e0". Anything else is taken as general.
namespace sizzlyn {

std::string FormatNumber(std::int64_t number, std::string_view format = {});
std::string FormatNumber(double number, std::string_view format = {});
std::string FormatNumber(float number, std::string_view format = {});

std::string FormatNumber(std::integral auto number, std::string_view format = {}) {
    return FormatNumber(static_cast<std::int64_t>(number), format);
}

}  // namespace sizzlyn
