#pragma once

#include "platform/analytics/Analytics.h"
#include "platform/analytics/Attribution.h"
#include "platform/analytics/EventLog.h"

namespace sizzlyn {

/// Stands in for the analytics service: events and user properties go to a log in the data folder.
class LoggedAnalytics final : public IAnalytics {
public:
    static constexpr std::string_view FILE_NAME = "analytics.jsonl";

    LoggedAnalytics(const Files::Path& dataDir, const IClock& clock) : log(dataDir / FILE_NAME, clock) {}

    void LogEvent(std::string_view name, const AnalyticsParameters& parameters) override;
    void SetUserProperty(std::string_view name, std::string_view value) override;

private:
    EventLog log;
};

/// Stands in for the attribution service in the same way.
class LoggedAttribution final : public IAttribution {
public:
    static constexpr std::string_view FILE_NAME = "attribution.jsonl";

    LoggedAttribution(const Files::Path& dataDir, const IClock& clock) : log(dataDir / FILE_NAME, clock) {}

    void TrackEvent(std::string_view token, std::string_view parameter, std::string_view value) override;

private:
    EventLog log;
};

}  // namespace sizzlyn
