#pragma once

#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/cloud/RemoteConfig.h"

namespace sizzlyn {

/// Remote configuration without a cloud: every call succeeds at once.
class FakeRemoteConfig final : public IRemoteConfig {
public:
    /// What the game reads now.
    Values active;
    /// What the next activation adds to that.
    Values published;
    FetchStatus fetchStatus = FetchStatus::Success;

    void CheckDependencies(CloudCallback<> done) override { done({CloudStatus::Completed}); }
    void SetDefaults(Values) override {}
    void Fetch(CloudCallback<> done) override { done({CloudStatus::Completed}); }
    FetchInfo LastFetch() const override { return {.status = fetchStatus}; }

    void Activate(CloudCallback<> done) override {
        for (const auto& [key, value] : published) active[key] = value;
        done({CloudStatus::Completed});
    }

    std::string GetString(std::string_view key) const override {
        const auto value = active.find(key);
        return value != active.end() ? value->second : "";
    }

    double GetNumber(std::string_view key) const override { return std::atof(GetString(key).c_str()); }
};

}  // namespace sizzlyn
