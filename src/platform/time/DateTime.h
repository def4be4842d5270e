#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace sizzlyn {

/// A reading of a calendar clock, in ticks of 100 ns since 0001-01-01 00:00. Whether it is UTC or local time is for
/// the holder to know; `IClock` converts. Arithmetic stops at the years 1 and 9999.
struct DateTime {
    static constexpr std::int64_t TICKS_PER_SECOND = 10'000'000;

    std::int64_t ticks = 0;

    static DateTime FromCalendar(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    /// Reads "2027-03-01T09:00:00Z".
    static std::optional<DateTime> ParseIso(std::string_view text);
    std::string ToIso() const;

    int Year() const;
    int Month() const;      ///< 1..12
    int Day() const;        ///< 1..31
    int DayOfYear() const;  ///< 1..366
    int DayOfWeek() const;  ///< 0 is Sunday
    int Hour() const;
    int Minute() const;
    int Second() const;

    /// The midnight that began this day.
    DateTime Date() const;
    DateTime AddSeconds(double seconds) const;
    DateTime AddDays(double days) const;
    double SecondsSince(DateTime earlier) const;

    auto operator<=>(const DateTime&) const = default;
};

}  // namespace sizzlyn
