/*
 * Compares the present with the stored date of the first launch to decide whether this launch
 * begins a new day, and if so reports and counts it. All state lives in the preferences, since
 * this runs before the save is loaded. `RememberKeys` leaves the key total there for a later
 * report.
 */
#include "foundation/data/Retention.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <string>

#include <fmt/format.h>

#include "engine/Host.h"
#include "foundation/data/WallClock.h"
#include "foundation/data/rules/Saturate.h"

namespace sizzlyn::Retention {
namespace {

constexpr std::string_view FIRST_DATE = "first_date";
constexpr std::string_view DAYS_PLAYED = "days_played";
constexpr std::string_view RETENT_DATE = "retent_date";
constexpr std::string_view TOTAL_KEY_GRANTED = "TotalKeyGranted";

constexpr double SECONDS_PER_DAY = 86'400;

struct Milestone {
    int daysPlayed;
    std::string_view token;
    std::string_view parameter;
};
constexpr Milestone MILESTONES[] = {{3, "q7rt2w", "user_d3"}, {7, "h3pz8e", "user_d7"}};

std::optional<double> FirstDate() {
    const std::string text = Prefs().GetString(FIRST_DATE);
    double stamp = 0;
    // Text that does not begin with a number counts as no date, and `CountLaunch` then starts
    // afresh.
    if (std::from_chars(text.data(), text.data() + text.size(), stamp).ec != std::errc()) return std::nullopt;
    return stamp;
}

void CountDay(int daysPlayed, int daysSinceFirst) {
    Host().analytics->SetUserProperty(DAYS_PLAYED, std::to_string(daysPlayed));
    Host().analytics->SetUserProperty("retent_type", std::to_string(daysSinceFirst));
    // What is stored is one more than what was sent: the first launch sends 1 and stores 2, which
    // the next counted day sends.
    const int counter = SaturatingAdd(daysPlayed, 1);
    Prefs().SetInt(DAYS_PLAYED, counter);

    for (const Milestone& milestone : MILESTONES) {
        if (counter != milestone.daysPlayed) continue;
        const std::string keys = std::to_string(Prefs().GetInt(TOTAL_KEY_GRANTED));
        Host().attribution->TrackEvent(milestone.token, milestone.parameter, keys);
    }
}

}  // namespace

void CountLaunch() {
    const auto firstDate = FirstDate();
    if (!firstDate) {
        Prefs().SetString(FIRST_DATE, fmt::to_string(WallClock::Now()));
        CountDay(1, 0);
        return;
    }

    // Days are spans of 86,400 seconds since the first launch, not calendar dates.
    const int daysSinceFirst = Saturate((WallClock::Now() - *firstDate) / SECONDS_PER_DAY);
    // With 2 stored, a launch on day 5 counts once and stores 5, and a second launch that day
    // returns here. Days without a launch add nothing to the days played.
    if (Prefs().GetInt(RETENT_DATE) >= std::fabs(daysSinceFirst)) return;
    Prefs().SetInt(RETENT_DATE, daysSinceFirst);
    CountDay(Prefs().GetInt(DAYS_PLAYED, 1), daysSinceFirst);
}

void RememberKeys(int totalKeys) {
    Prefs().SetInt(TOTAL_KEY_GRANTED, totalKeys);
}

}  // namespace sizzlyn::Retention
