/*
 * Converts between tick counts and calendar fields, with `std::chrono` doing the calendar's work.
 * Nothing is cached: each field is worked out anew from the day number or the second of the day.
 * Ticks are clamped before they are used, so a wild value reads as the first or last moment of the
 * range. `ParseIso` has no rules of its own for valid dates; it builds a time with `FromCalendar`
 * and compares what `ToIso` makes of it.
 */
#include "platform/time/DateTime.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>

#include <fmt/format.h>

namespace sizzlyn {
namespace {

namespace chrono = std::chrono;

constexpr int SECONDS_PER_DAY = 86'400;
constexpr std::int64_t TICKS_PER_DAY = SECONDS_PER_DAY * DateTime::TICKS_PER_SECOND;
constexpr chrono::sys_days FIRST_DAY = chrono::year(1) / 1 / 1;
constexpr chrono::sys_days END_DAY = chrono::year(10'000) / 1 / 1;
// The last tick of the year 9999; `END_DAY` itself is already outside.
constexpr std::int64_t MAX_TICKS = (END_DAY - FIRST_DAY).count() * TICKS_PER_DAY - 1;

/// Ticks are public and come from files, so every reading goes through this.
std::int64_t InRange(std::int64_t ticks) {
    return std::clamp<std::int64_t>(ticks, 0, MAX_TICKS);
}

chrono::sys_days DayOf(DateTime time) {
    return FIRST_DAY + chrono::days(InRange(time.ticks) / TICKS_PER_DAY);
}
chrono::year_month_day CalendarOf(DateTime time) {
    return DayOf(time);
}

int SecondOfDay(DateTime time) {
    return static_cast<int>(InRange(time.ticks) % TICKS_PER_DAY / DateTime::TICKS_PER_SECOND);
}

}  // namespace

DateTime DateTime::FromCalendar(int year, int month, int day, int hour, int minute, int second) {
    // Fields beyond their range carry over: month 13 of 2027 is January 2028, and 30 February 2027
    // becomes 2 March, because days are counted on from the first of the month.
    const auto yearAndMonth = chrono::year(std::clamp(year, 0, 10'000)) / 1 + chrono::months(month - 1);
    const auto days = (chrono::sys_days(yearAndMonth / 1) - FIRST_DAY).count() + day - 1;
    const std::int64_t seconds = days * SECONDS_PER_DAY + hour * 3600LL + minute * 60LL + second;
    // Clamping in seconds keeps the multiplication from overflowing. The extra second lets a time
    // that is too late pass `MAX_TICKS`, so that `InRange` brings it to the last tick and not to
    // the last whole second.
    return {InRange(std::clamp<std::int64_t>(seconds, 0, MAX_TICKS / TICKS_PER_SECOND + 1) * TICKS_PER_SECOND)};
}

std::optional<DateTime> DateTime::ParseIso(std::string_view text) {
    if (text.size() != std::string_view("2027-03-01T09:00:00Z").size()) return std::nullopt;

    const auto number = [text](std::size_t at, std::size_t digits) {
        int value = 0;
        std::from_chars(text.data() + at, text.data() + at + digits, value);
        return value;
    };
    const DateTime time =
        FromCalendar(number(0, 4), number(5, 2), number(8, 2), number(11, 2), number(14, 2), number(17, 2));
    // Whatever was no digit, no separator or no day of the calendar reads back differently.
    return time.ToIso() == text ? std::optional(time) : std::nullopt;
}

std::string DateTime::ToIso() const {
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}Z", Year(), Month(), Day(), Hour(), Minute(), Second());
}

int DateTime::Year() const {
    return static_cast<int>(CalendarOf(*this).year());
}
int DateTime::Month() const {
    return static_cast<int>(unsigned{CalendarOf(*this).month()});
}
int DateTime::Day() const {
    return static_cast<int>(unsigned{CalendarOf(*this).day()});
}
int DateTime::DayOfWeek() const {
    return static_cast<int>(chrono::weekday(DayOf(*this)).c_encoding());
}
int DateTime::Hour() const {
    return SecondOfDay(*this) / 3600;
}
int DateTime::Minute() const {
    return SecondOfDay(*this) / 60 % 60;
}
int DateTime::Second() const {
    return SecondOfDay(*this) % 60;
}

int DateTime::DayOfYear() const {
    // Days since 1 January, plus one, so that 1 January is day 1.
    return static_cast<int>((DayOf(*this) - chrono::sys_days(CalendarOf(*this).year() / 1 / 1)).count()) + 1;
}

DateTime DateTime::Date() const {
    return {InRange(ticks) / TICKS_PER_DAY * TICKS_PER_DAY};
}

DateTime DateTime::AddSeconds(double seconds) const {
    // NaN would come through the clamp, and rounding it to an integer has no defined result.
    if (std::isnan(seconds)) return *this;

    // The whole range in seconds. A step of that length, added to any reading in range, still fits
    // into 64 bits.
    constexpr std::int64_t LONGEST_WHOLE = MAX_TICKS / TICKS_PER_SECOND + 1;
    constexpr auto LONGEST = static_cast<double>(LONGEST_WHOLE);
    // Whole seconds apart from the fraction: a double cannot hold centuries to the tick.
    double whole = 0;
    const double fraction = std::modf(std::clamp(seconds, -LONGEST, LONGEST), &whole);
    // `modf` gives both parts the sign of the input: -1.5 splits into -1 and -0.5, together
    // -15,000,000 ticks.
    const std::int64_t step = std::llround(whole) * TICKS_PER_SECOND + std::llround(fraction * TICKS_PER_SECOND);
    return {InRange(InRange(ticks) + step)};
}

DateTime DateTime::AddDays(double days) const {
    return AddSeconds(days * SECONDS_PER_DAY);
}

double DateTime::SecondsSince(DateTime earlier) const {
    const std::int64_t span = InRange(ticks) - InRange(earlier.ticks);
    const std::int64_t whole = span / TICKS_PER_SECOND;
    // Whole seconds and the rest are converted apart, since a span of centuries in ticks is more
    // than a double holds exactly.
    return static_cast<double>(whole) + static_cast<double>(span % TICKS_PER_SECOND) / TICKS_PER_SECOND;
}

}  // namespace sizzlyn
