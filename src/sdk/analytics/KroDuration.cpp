/*
 * Measures time by key and carries it over from one launch to the next. A timer's value is its
 * stored seconds plus, while it runs, the time since its start. Saving folds the second part into
 * the first and stops the timer; loading or resuming sets a new start, so the time in between does
 * not count.
 */
#include "sdk/analytics/KroDuration.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/Host.h"
#include "engine/core/Time.h"
#include "platform/base/Log.h"

namespace sizzlyn {
namespace {

using Json = nlohmann::ordered_json;

/// Keeps whatever a file holds within an `int`.
constexpr double LONGEST_DURATION = 2e9;

}  // namespace

int KroDuration::Timer::WholeSeconds() const {
    const float elapsed = startTime ? static_cast<float>(Time::Now() - *startTime) : 0;
    // In the default rounding mode 2.5 gives 2 and 3.5 gives 4. The subtraction above is done in
    // `double`, before the narrowing to `float`.
    return static_cast<int>(std::nearbyint(elapsed + stored));
}

KroDuration::KroDuration(std::string_view fileName, KroDurationMode mode)
    : dataPath(Host().dataDir / fileName), mode(mode) {}

void KroDuration::StartKey(std::string_view key) {
    // Clearing comes before the search, since it would invalidate the iterator found.
    if (mode == KroDurationMode::SingleKey) ClearAll();
    auto timer = std::ranges::find(timers, key, &Timer::key);
    if (timer == timers.end()) timer = timers.emplace(timer);
    *timer = {std::string(key), 0, Time::Now()};
}

int KroDuration::GetDuration(std::string_view key) const {
    const auto timer = std::ranges::find(timers, key, &Timer::key);
    return timer == timers.end() ? 0 : timer->WholeSeconds();
}

void KroDuration::RemoveKey(std::string_view key) {
    std::erase_if(timers, [key](const Timer& timer) { return timer.key == key; });
}

// Replaces all timers, so one started before loading is forgotten. A missing or empty file changes
// nothing.
void KroDuration::LoadDataFromFile() {
    const std::string text = Files::Read(dataPath).value_or("");
    if (text.empty()) return;
    try {
        const Json file = Json::parse(text);
        if (!file.is_object()) return ClearAll();
        // Filled apart from `timers`, so that an entry which is not a number throws before
        // anything has been replaced.
        std::vector<Timer> loaded;
        for (const auto& [key, seconds] : file.items()) {
            const double stored = std::clamp(seconds.get<double>(), -LONGEST_DURATION, LONGEST_DURATION);
            loaded.push_back({key, static_cast<float>(stored)});
        }
        timers = std::move(loaded);
        InitStartTime();
    } catch (const Json::exception& failure) {
        Log::Error("KroDuration GetDataFromFile: {}", failure.what());
    }
}

// Expects stopped timers: time already running is not folded in here.
void KroDuration::InitStartTime() {
    for (Timer& timer : timers) timer.startTime = Time::Now();
}

// A second call, such as quitting after a pause, adds nothing, because a stopped timer has no
// elapsed time. The value is rounded on the way: 12.4 s is stored as 12.
void KroDuration::SaveAllData() {
    for (Timer& timer : timers) {
        timer.stored = static_cast<float>(timer.WholeSeconds());
        timer.startTime.reset();
    }
    SaveData();
}

void KroDuration::SaveData() const {
    Json file = Json::object();
    for (const Timer& timer : timers) file[timer.key] = timer.stored;
    // With `replace`, a key that is not valid UTF-8 is written with substitute characters instead
    // of making `dump` throw.
    Files::WriteQuietly(dataPath, file.dump(-1, ' ', false, Json::error_handler_t::replace));
}

}  // namespace sizzlyn
