#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/cloud/CloudResult.h"
#include "platform/time/DateTime.h"

namespace sizzlyn {

enum class FetchStatus { Pending, Success, Throttled, Failure };

struct FetchInfo {
    FetchStatus status = FetchStatus::Pending;
    DateTime fetchTime;         ///< UTC, of the last fetch that succeeded.
    DateTime throttledEndTime;  ///< UTC, when throttled.
};

/// Texts by key that the cloud can change without a new build. Fetched values are read only once activated.
class IRemoteConfig {
public:
    using Values = std::map<std::string, std::string, std::less<>>;

    virtual ~IRemoteConfig() = default;

    /// Completes when the cloud can be used on this device; otherwise the error names what is missing.
    virtual void CheckDependencies(CloudCallback<> done) = 0;
    virtual void SetDefaults(Values defaults) = 0;
    /// Always asks the cloud. A cloud that is out of reach is no fault: the call completes, and `LastFetch` tells.
    /// It fails when the answer cannot be understood.
    virtual void Fetch(CloudCallback<> done) = 0;
    virtual FetchInfo LastFetch() const = 0;
    virtual void Activate(CloudCallback<> done) = 0;

    /// The active value, else the default, else "".
    virtual std::string GetString(std::string_view key) const = 0;
    /// The same as a finite number, else 0.
    virtual double GetNumber(std::string_view key) const = 0;
};

}  // namespace sizzlyn
