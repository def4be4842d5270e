#pragma once

#include <string>
#include <string_view>

#include "platform/time/DateTime.h"

/// The SDK's small tools for times, hashes and random texts.
namespace sizzlyn::Utils {

/// Despite the names, both count seconds from 2000-01-01 00:00.
double ConvertToUnixTime(DateTime dateTime);
DateTime ConvertFromUnixTime(double seconds);

int GetHours(float totalSeconds);
int GetMinutes(float totalSeconds);
int GetSeconds(float totalSeconds);

/// "59:00" below an hour, "1:01:00" from there on.
std::string FormatTime(int timeMinute);
std::string FormatTimeSecond(int timeSecond);

/// Combines character by character, repeating the key. Throws `std::invalid_argument` for an empty key.
std::string XOROperator(std::string_view input, std::string_view key);

std::string GenerateSHA256NonceFromRawNonce(std::string_view rawNonce);
/// Fit for a nonce. Throws `std::invalid_argument` unless the length is positive.
std::string GenerateRandomString(int length);

}  // namespace sizzlyn::Utils
