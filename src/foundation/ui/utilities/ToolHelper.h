#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/routine/Pending.h"
#include "engine/scene/Object.h"

/// Numbers and times written for labels, and a few odds and ends.
namespace sizzlyn::ToolHelper {

/// The suffix of a power of one thousand, after a space: " ", " K", " M", " B", " T", " a" to " z", " aa" to " az".
/// Empty beyond those.
std::string TextFormat(int powerOfThousand);

/// "999", "1 K", "1.50 K", "2.50 B". Empty for a number too large for `TextFormat`.
std::string FormatDouble(double number);
std::string FormatDouble2(double number);
/// At most two decimals: "2.5", "3".
std::string FormatFloat(float number);
/// "999", "1.00 K", and "1.00e15" beyond the trillions.
std::string FormatLong(std::int64_t number);
/// As `FormatLong`, but with two decimals below a thousand too.
std::string FormatMultiplier(double number);
/// "01:01:01". Whole days are dropped.
std::string GetTextTime(double sec, bool isOfflineReward = false);

/// The first 80 characters of a web page, or nothing on any failure: `co_await GetHtmlFromUri(uri)`.
Pending<std::string> GetHtmlFromUri(std::string_view uri);

/// Switches the object on, at its parent's origin and unscaled.
void SetDefaultTransform(Object& object);

int WorkerString2Int(std::string_view text);
int GuardString2Int(std::string_view text);

}  // namespace sizzlyn::ToolHelper
