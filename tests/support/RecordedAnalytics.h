/*
 * Stands in for analytics and attribution by storing each call instead of sending it. Events pile
 * up in the order they were reported, repeats included, while a user property keeps its latest
 * value.
 */
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "platform/analytics/Analytics.h"
#include "platform/analytics/Attribution.h"

namespace sizzlyn {

/// Keeps what the game reports to analytics, for a test to look at.
class RecordedAnalytics final : public IAnalytics {
public:
    struct Event {
        std::string name;
        AnalyticsParameters parameters;

        // Lets a test compare a whole event, name and parameters, at once.
        bool operator==(const Event&) const = default;
    };

    std::vector<Event> events;
    std::map<std::string, std::string> properties;

    void LogEvent(std::string_view name, const AnalyticsParameters& parameters) override {
        // The name is copied, since a string_view does not own its text.
        events.push_back({std::string(name), parameters});
    }

    void SetUserProperty(std::string_view name, std::string_view value) override {
        properties[std::string(name)] = value;
    }
};

class RecordedAttribution final : public IAttribution {
public:
    /// Each as "token parameter=value".
    std::vector<std::string> events;

    void TrackEvent(std::string_view token, std::string_view parameter, std::string_view value) override {
        events.push_back(fmt::format("{} {}={}", token, parameter, value));
    }
};

}  // namespace sizzlyn
