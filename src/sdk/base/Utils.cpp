/*
 * Converts and formats times, and makes the texts needed for nonces and simple masking. The
 * functions keep no state; both formatters share `FormatSeconds`, and both conversions share
 * `Epoch`.
 */
#include "sdk/base/Utils.h"

#include <cstdint>
#include <cstdlib>
#include <stdexcept>

#include "engine/text/Format.h"
#include "platform/base/Crypto.h"
#include "platform/base/Utf8.h"

namespace sizzlyn::Utils {
namespace {

constexpr int SECONDS_PER_MINUTE = 60;
constexpr int MINUTES_PER_HOUR = 60;
constexpr int SECONDS_PER_HOUR = SECONDS_PER_MINUTE * MINUTES_PER_HOUR;

DateTime Epoch() {
    return DateTime::FromCalendar(2000, 1, 1);
}

// Below an hour the hours are left out: 3599 gives "59:59" and 3661 gives "1:01:01".
std::string FormatSeconds(std::int64_t total) {
    const std::int64_t minutes = total / SECONDS_PER_MINUTE % MINUTES_PER_HOUR;
    const std::int64_t seconds = total % SECONDS_PER_MINUTE;
    if (std::abs(total) < SECONDS_PER_HOUR) return Format("{0:00}:{1:00}", minutes, seconds);
    return Format("{0:0}:{1:00}:{2:00}", total / SECONDS_PER_HOUR, minutes, seconds);
}

}  // namespace

double ConvertToUnixTime(DateTime dateTime) {
    return dateTime.SecondsSince(Epoch());
}

DateTime ConvertFromUnixTime(double seconds) {
    return Epoch().AddSeconds(seconds);
}

// The three getters drop the fraction and then divide, so 3725.9 s is 1 hour, 2 minutes and 5
// seconds. Hours do not wrap at 24. The total must fit in an `int`.
int GetHours(float totalSeconds) {
    return static_cast<int>(totalSeconds) / SECONDS_PER_HOUR;
}

int GetMinutes(float totalSeconds) {
    return static_cast<int>(totalSeconds) / SECONDS_PER_MINUTE % MINUTES_PER_HOUR;
}

int GetSeconds(float totalSeconds) {
    return static_cast<int>(totalSeconds) % SECONDS_PER_MINUTE;
}

std::string FormatTime(int timeMinute) {
    // Widened before multiplying, as more than 35,791,394 minutes would overflow an `int` of
    // seconds.
    return FormatSeconds(std::int64_t{timeMinute} * SECONDS_PER_MINUTE);
}

std::string FormatTimeSecond(int timeSecond) {
    return FormatSeconds(timeSecond);
}

// Works on code points rather than bytes. The key "ab" meets "xyz" as a, b, a. With ASCII on both
// sides, a second pass with the same key gives the input back.
std::string XOROperator(std::string_view input, std::string_view key) {
    // An empty key would make the remainder below divide by zero.
    if (key.empty()) throw std::invalid_argument("The key must not be empty");
    const std::u32string mask = Utf8::Decode(key);
    std::u32string characters = Utf8::Decode(input);
    for (std::size_t i = 0; i < characters.size(); ++i) characters[i] ^= mask[i % mask.size()];
    return Utf8::Encode(characters);
}

std::string GenerateSHA256NonceFromRawNonce(std::string_view rawNonce) {
    return Sha256Hex(rawNonce);
}

std::string GenerateRandomString(int length) {
    if (length <= 0) throw std::invalid_argument("Expected nonce to have positive length");
    constexpr std::string_view CHARACTERS = "0123456789ABCDEFGHIJKLMNOPQRSTUVXYZabcdefghijklmnopqrstuvwxyz-._";
    constexpr std::size_t BYTES_PER_DRAW = 16;

    const auto wanted = static_cast<std::size_t>(length);
    std::string text;
    while (text.size() < wanted) {
        for (const unsigned char byte : SecureRandomBytes(BYTES_PER_DRAW)) {
            // Bytes beyond the 64 characters are thrown away instead of being folded back, so each
            // character is equally likely. About one byte in four is kept, or some four characters
            // a draw, and the loop draws again until the length is reached.
            if (byte < CHARACTERS.size() && text.size() < wanted) text += CHARACTERS[byte];
        }
    }
    return text;
}

}  // namespace sizzlyn::Utils
