/*
 * Defines what an analytics event carries, a name and a list of typed parameters, and the
 * interface that takes it.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace sizzlyn {

struct AnalyticsParameter {
    std::string name;
    // The type counts in comparisons: the whole number 1 and the double 1.0 are unequal.
    std::variant<std::string, std::int64_t, double> value;

    bool operator==(const AnalyticsParameter&) const = default;
};

using AnalyticsParameters = std::vector<AnalyticsParameter>;

/// The cloud's analytics service. Fire and forget; main thread only.
class IAnalytics {
public:
    virtual ~IAnalytics() = default;

    virtual void LogEvent(std::string_view name, const AnalyticsParameters& parameters) = 0;
    virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;
};

}  // namespace sizzlyn
