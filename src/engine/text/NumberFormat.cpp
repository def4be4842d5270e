/*
 * Turns a number into text by taking it apart into decimal digits and a point, rounding those to
 * what the format has room for, and writing them out. Integers give their digits directly, while
 * floats and doubles are first rounded from their binary value. A format is tried as a picture
 * first and as a letter with an optional count after that; both end in the same writers, which
 * round their own copy of the number.
 */
#include "engine/text/NumberFormat.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

#include <fmt/format.h>

namespace sizzlyn {
namespace {

constexpr int INTEGER_DIGITS = 19;
constexpr int DOUBLE_DIGITS = 15;
constexpr int FLOAT_DIGITS = 7;
constexpr int MANTISSA_BITS = std::numeric_limits<double>::digits;
constexpr int DEFAULT_DECIMALS = 2;
constexpr int SMALLEST_PLAIN_EXPONENT = -4;
constexpr int GROUP_SIZE = 3;

/// 0.`digits` times ten to the power of `point`. Zero has no digits.
struct Decimal {
    bool isNegative = false;
    std::string digits;
    int point = 0;

    int Count() const { return static_cast<int>(digits.size()); }
    // Places outside the digits read as zero, which pads the text on both sides and lets rounding
    // look past the end.
    char At(int index) const { return index >= 0 && index < Count() ? digits[index] : '0'; }

    // Only the first dropped digit decides. A carry runs through trailing nines, so they go and
    // the digit before them rises: 9.96 at two digits loses both nines and becomes a single 1 with
    // the point moved from 1 to 2, hence 10. A negative count reads a zero and leaves nothing.
    void RoundToDigits(int count) {
        const bool carries = At(count) >= '5';
        digits.resize(std::clamp(count, 0, Count()));
        digits.erase(digits.find_last_not_of(carries ? '9' : '0') + 1);
        if (carries && digits.empty()) {
            digits.assign(1, '1');
            ++point;
        } else if (carries) {
            ++digits.back();
        }
        // Resetting the whole value drops the sign as well, so -0.001 to two decimals is written
        // 0.00 without a minus.
        if (digits.empty()) *this = {};
    }
};

/// What every format comes down to.
struct Picture {
    int wholeDigits = 1;
    int minDecimals = 0;
    int maxDecimals = 0;
    bool isGrouped = false;
    char exponentLetter = 0;
    bool exponentShowsPlus = false;
    int exponentDigits = 0;
};

int CountOf(std::string_view text, char character) {
    return static_cast<int>(std::ranges::count(text, character));
}

std::optional<Picture> ParsePicture(std::string_view format) {
    const std::string_view mantissa = format.substr(0, format.find_first_not_of("0#,."));
    const std::string_view exponent = format.substr(mantissa.size());
    if (mantissa.empty() || exponent.find_first_not_of("eE+-0") != std::string_view::npos) return std::nullopt;
    const std::string_view whole = mantissa.substr(0, mantissa.find('.'));
    const std::string_view decimals = mantissa.substr(whole.size());
    // The picture #,##0.0# gives one whole digit, one to two decimals and grouping; where the
    // commas stand makes no difference.
    return Picture{.wholeDigits = CountOf(whole, '0'),
                   .minDecimals = CountOf(decimals, '0'),
                   .maxDecimals = CountOf(decimals, '0') + CountOf(decimals, '#'),
                   .isGrouped = CountOf(whole, ',') > 0,
                   .exponentLetter = exponent.empty() ? '\0' : exponent.front(),
                   .exponentShowsPlus = CountOf(exponent, '+') > 0,
                   .exponentDigits = CountOf(exponent, '0')};
}

std::string WritePlain(Decimal number, const Picture& picture) {
    number.RoundToDigits(number.point + picture.maxDecimals);
    std::string text = number.isNegative ? "-" : "";
    // Counts places left of the point. For 7 with two whole digits it starts at 2, reads index -1
    // as a zero, then index 0, giving 07.
    for (int place = std::max(number.point, picture.wholeDigits); place > 0; --place) {
        text += number.At(number.point - place);
        if (picture.isGrouped && place > 1 && place % GROUP_SIZE == 1) text += ',';
    }
    // Rounding has trimmed trailing zeros, so optional decimals appear only as far as there are
    // digits: 1.5 with room for two shows one.
    const int decimals = std::max(picture.minDecimals, number.Count() - number.point);
    if (decimals > 0) text += '.';
    for (int place = 0; place < decimals; ++place) text += number.At(number.point + place);
    return text;
}

std::string Write(Decimal number, const Picture& picture) {
    if (picture.exponentLetter == 0) return WritePlain(number, picture);

    // Rounding comes before the exponent is read, since a carry can move the point: 9.996 as
    // 0.00e0 becomes a single 1 with its point at 2, so the exponent is 1 and the text 1.00e1.
    number.RoundToDigits(picture.wholeDigits + picture.maxDecimals);
    const int exponent = number.digits.empty() ? 0 : number.point - picture.wholeDigits;
    number.point -= exponent;
    const std::string_view sign = exponent < 0 ? "-" : picture.exponentShowsPlus ? "+" : "";
    return fmt::format("{}{}{}{:0{}}", WritePlain(number, picture), picture.exponentLetter, sign, std::abs(exponent),
                       std::max(1, picture.exponentDigits));
}

std::string WriteGeneral(Decimal number, int digits) {
    number.RoundToDigits(digits);
    const int exponent = number.point - 1;
    if (exponent >= SMALLEST_PLAIN_EXPONENT && exponent < digits) {
        // Enough decimals that nothing more is cut: 0.0001234567 at seven digits needs ten, and
        // eleven are allowed.
        return Write(number, {.maxDecimals = digits - SMALLEST_PLAIN_EXPONENT});
    }
    return Write(number,
                 {.maxDecimals = digits, .exponentLetter = 'E', .exponentShowsPlus = true, .exponentDigits = 2});
}

std::string Write(const Decimal& number, std::string_view format, int typeDigits) {
    if (const auto picture = ParsePicture(format)) return Write(number, *picture);
    if (format.empty()) return WriteGeneral(number, typeDigits);

    std::uint8_t given = 0;
    // A missing count, or one above 255, leaves the zero in place, so F and F300 write two
    // decimals while F0 writes none.
    const bool isGiven = std::from_chars(format.data() + 1, format.data() + format.size(), given).ec == std::errc{};
    const int decimals = isGiven ? given : DEFAULT_DECIMALS;
    switch (format.front()) {
        case 'D':
        case 'd': return Write(number, {.wholeDigits = std::max<int>(1, given)});
        case 'F':
        case 'f': return Write(number, {.minDecimals = decimals, .maxDecimals = decimals});
        case 'N':
        case 'n': return Write(number, {.minDecimals = decimals, .maxDecimals = decimals, .isGrouped = true});
        case 'G':
        // Digits beyond the type's are gone by now, so G17 on a double shows at most 15; the
        // larger count only widens the range written without an exponent.
        case 'g': return WriteGeneral(number, given > 0 ? given : typeDigits);
        default: return WriteGeneral(number, typeDigits);
    }
}

/// Every digit of a finite number, which a binary fraction has finitely many of: as many decimals as it has bits after
/// the point. Rounding from these, rather than printing only the digits wanted, lets a value that lies exactly halfway
/// (643073.25 at seven digits) go away from zero as .NET's does, not to even.
Decimal ExactDecimal(double number) {
    int exponent = 0;
    const double fraction = std::frexp(std::abs(number), &exponent);
    const auto bits = static_cast<std::uint64_t>(std::ldexp(fraction, MANTISSA_BITS));
    // 0.375 is 0.75 times two to the power of -1. Its 53 bits end in 51 zeros, so 53 + 1 - 51
    // gives the 3 decimals it needs.
    const int decimals = std::max(0, MANTISSA_BITS - exponent - std::countr_zero(bits));
    std::string digits = fmt::format("{:.{}f}", std::abs(number), decimals);
    const std::size_t point = std::min(digits.find('.'), digits.size());
    if (point < digits.size()) digits.erase(point, 1);
    const std::size_t leadingZeros = std::min(digits.find_first_not_of('0'), digits.size());
    return {number < 0, digits.substr(leadingZeros), static_cast<int>(point) - static_cast<int>(leadingZeros)};
}

/// The number taken to its first `count` significant digits, half away from zero. Two digits more than are kept,
/// correctly rounded, settle which way it goes unless they read 50: only then may the exact value lie at the halfway
/// point or a hair below it, and only then are all of its digits written out.
Decimal RoundedDecimal(double number, int count) {
    constexpr int GUARD_DIGITS = 2;
    constexpr std::string_view HALFWAY = "50";
    const std::string text = fmt::format("{:.{}e}", std::abs(number), count + GUARD_DIGITS - 1);
    const std::size_t letter = text.find('e');
    const char* const sign = text.data() + letter + 1;
    int exponent = 0;
    // from_chars accepts a minus but no plus, so a plus is stepped over.
    std::from_chars(sign + (*sign == '+' ? 1 : 0), text.data() + text.size(), exponent);
    Decimal decimal{number < 0, text.substr(0, 1) + text.substr(2, letter - 2), exponent + 1};
    if (std::string_view(decimal.digits).substr(static_cast<std::size_t>(count)) == HALFWAY)
        decimal = ExactDecimal(number);
    decimal.RoundToDigits(count);
    return decimal;
}

std::string WriteReal(double number, std::string_view format, int typeDigits) {
    // NaN and the infinities print without the exponent that RoundedDecimal looks for, so they
    // must leave here, whatever the format.
    if (std::isnan(number)) return "NaN";
    if (std::isinf(number)) return number < 0 ? "-Infinity" : "Infinity";
    return Write(RoundedDecimal(number, typeDigits), format, typeDigits);
}

}  // namespace

std::string FormatNumber(std::int64_t number, std::string_view format) {
    // Cutting the sign from the text instead of negating the number spares the lowest 64-bit
    // value, which has no positive counterpart, an overflow.
    Decimal decimal{number < 0, std::to_string(number).substr(number < 0 ? 1 : 0)};
    decimal.point = decimal.Count();
    decimal.RoundToDigits(INTEGER_DIGITS);
    return Write(decimal, format, INTEGER_DIGITS);
}

std::string FormatNumber(double number, std::string_view format) {
    return WriteReal(number, format, DOUBLE_DIGITS);
}

std::string FormatNumber(float number, std::string_view format) {
    return WriteReal(number, format, FLOAT_DIGITS);
}

}  // namespace sizzlyn
