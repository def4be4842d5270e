/*
 * Turns each analytics or attribution call into one JSON record and hands it to that service's own
 * log, which adds the time.
 */
#include "platform/analytics/LoggedAnalytics.h"

#include <utility>

#include <nlohmann/json.hpp>

namespace sizzlyn {

using nlohmann::ordered_json;

void LoggedAnalytics::LogEvent(std::string_view name, const AnalyticsParameters& parameters) {
    // Made an object from the start, so an event without parameters logs {} and not null.
    ordered_json values = ordered_json::object();
    for (const AnalyticsParameter& parameter : parameters) {
        // Numbers stay numbers in the JSON, and a repeated name keeps its last value.
        std::visit([&](const auto& value) { values[parameter.name] = value; }, parameter.value);
    }
    log.Append({{"event", name}, {"parameters", std::move(values)}});
}

void LoggedAnalytics::SetUserProperty(std::string_view name, std::string_view value) {
    log.Append({{"property", name}, {"value", value}});
}

void LoggedAttribution::TrackEvent(std::string_view token, std::string_view parameter, std::string_view value) {
    log.Append({{"token", token}, {"parameters", ordered_json::object({{parameter, value}})}});
}

}  // namespace sizzlyn
