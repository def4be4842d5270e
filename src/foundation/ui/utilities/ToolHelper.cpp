/*
 * Turns numbers, durations, web replies and short names into what labels and callers need. The
 * large-number formatters share one path: find the power of one thousand, divide by it, then add a
 * suffix or fall back to an exponent. Input that cannot be shown or recognised mostly gives an
 * empty string or a plain default.
 */
#include "foundation/ui/utilities/ToolHelper.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>

#include <fmt/format.h>

#include "engine/Host.h"
#include "engine/text/NumberFormat.h"

namespace sizzlyn::ToolHelper {
namespace {

constexpr double THOUSAND = 1000;
constexpr std::array NAMED_SUFFIXES{" ", " K", " M", " B", " T"};
constexpr int NAMED_POWERS = NAMED_SUFFIXES.size();
constexpr int LETTERS = 26;

constexpr std::string_view TWO_DECIMALS = "F2";

/// For a finite number. Compares rather than takes a logarithm, which rounds 999,999,999,999,999 up to a power of ten.
int PowerOfThousand(double number) {
    // 2,500,000 reaches 1000 and 1000² but not 1000³, so it gives 2. An infinity would never leave
    // the loop, as `pow` itself reaches infinity, so callers test for a finite number first.
    int power = 0;
    while (number >= std::pow(THOUSAND, power + 1)) ++power;
    return power;
}

std::string Scaled(double number, int power) {
    return FormatNumber(number / std::pow(THOUSAND, power), TWO_DECIMALS);
}

std::string FirstCharacters(const std::string& text, int count) {
    // In UTF-8 the bytes after a character's first have the form 10xxxxxx and are not counted. The
    // copy ends just before the first byte of the character that is one too many, so no character
    // is split.
    const auto isOneTooMany = [&](char byte) { return (byte & 0xc0) != 0x80 && count-- == 0; };
    return {text.begin(), std::ranges::find_if(text, isOneTooMany)};
}

}  // namespace

std::string TextFormat(int powerOfThousand) {
    // Powers 0 to 4 have named suffixes and letters start at 5: 5 gives " a", 30 " z", 31 " aa",
    // 56 " az", and 57 nothing.
    const int letter = powerOfThousand - NAMED_POWERS;
    if (powerOfThousand < 0 || letter >= 2 * LETTERS) return "";
    if (letter < 0) return NAMED_SUFFIXES[powerOfThousand];
    return fmt::format(" {}{}", letter < LETTERS ? "" : "a", static_cast<char>('a' + letter % LETTERS));
}

std::string FormatDouble(double number) {
    // Negative numbers of any size take the next branch and are never shortened: -5000 stays
    // "-5000".
    if (!std::isfinite(number)) return "";
    // Adding zero turns the -0 that truncating -0.5 gives into 0.
    if (number < THOUSAND) return fmt::format("{:.0f}", std::trunc(number) + 0.0);

    const int power = PowerOfThousand(number);
    const std::string suffix = TextFormat(power);
    if (suffix.empty()) return "";

    constexpr std::string_view NO_DECIMALS = ".00";
    std::string digits = Scaled(number, power);
    // Only a fraction of exactly two zeros goes: 2000 becomes "2 K", while 1500 stays "1.50 K".
    if (digits.ends_with(NO_DECIMALS)) digits.resize(digits.size() - NO_DECIMALS.size());
    return digits + suffix;
}

std::string FormatDouble2(double number) {
    return FormatDouble(number);
}

std::string FormatFloat(float number) {
    return FormatNumber(number, "0.##");
}

std::string FormatLong(std::int64_t number) {
    const auto real = static_cast<double>(number);
    return real < THOUSAND ? FormatNumber(number) : FormatMultiplier(real);
}

std::string FormatMultiplier(double number) {
    if (number < THOUSAND) return FormatNumber(number, TWO_DECIMALS);
    // An infinity or NaN skips the search and goes straight to the exponent form. 1e12 has power 4
    // and gives "1.00 T"; 1e15 has power 5 and gives "1.00e15".
    const int power = std::isfinite(number) ? PowerOfThousand(number) : NAMED_POWERS;
    return power < NAMED_POWERS ? Scaled(number, power) + TextFormat(power) : FormatNumber(number, "0.00e0");
}

std::string GetTextTime(double sec, bool /*isOfflineReward*/) {
    constexpr int MINUTE = 60, HOUR = 60 * MINUTE, DAY = 24 * HOUR;
    // The remainder is taken before the cast, so a huge duration cannot overflow the `int`. 90,061
    // seconds leave 3661, shown as "01:01:01"; zero, negative and non-finite input shows
    // "00:00:00".
    const int seconds = sec > 0 && std::isfinite(sec) ? static_cast<int>(std::fmod(sec, DAY)) : 0;
    return fmt::format("{:02}:{:02}:{:02}", seconds / HOUR, seconds % HOUR / MINUTE, seconds % MINUTE);
}

Pending<std::string> GetHtmlFromUri(std::string_view uri) {
    constexpr int FIRST_GOOD_STATUS = 200, LAST_GOOD_STATUS = 298, CHARACTERS = 80;
    Pending<std::string> text;
    // The callback holds the receiver of the pending text that is returned, and a bad status also
    // delivers, as an empty string.
    Host().http->Send({.url = std::string(uri)}, [deliver = text.Receiver()](const HttpResponse& response) {
        const bool isGood = response.status >= FIRST_GOOD_STATUS && response.status <= LAST_GOOD_STATUS;
        deliver(isGood ? FirstCharacters(response.body, CHARACTERS) : "");
    });
    return text;
}

void SetDefaultTransform(Object& object) {
    object.SetActive(true);
    object.localPosition = Vec3(0);
    object.scale = Vec2(1);
}

int WorkerString2Int(std::string_view text) {
    // The match is exact: "worker3" gives 3, while "Worker3" and "worker1" both end at the default
    // of 1.
    for (const int worker : {2, 3, 4})
        if (text == fmt::format("worker{}", worker)) return worker;
    return 1;
}

int GuardString2Int(std::string_view text) {
    // Case is ignored, so "GUARD2" gives 2. Taking an `unsigned char` keeps bytes above 127 within
    // what `tolower` accepts.
    const auto lower = [](unsigned char letter) { return std::tolower(letter); };
    return std::ranges::equal(text, std::string_view("guard2"), {}, lower) ? 2 : 1;
}

}  // namespace sizzlyn::ToolHelper
