/*
 * Declares the remote configuration that keeps defaults, active values and a fetched set side by
 * side, with the record of the last fetch.
 */
#pragma once

#include <mutex>
#include <optional>

#include "platform/cloud/RemoteConfig.h"
#include "platform/cloud/http/CloudConnection.h"
#include "platform/time/Clock.h"

namespace sizzlyn {

/// Remote configuration fetched from the cloud's server. Nothing is kept from one launch to the next.
class HttpRemoteConfig final : public IRemoteConfig {
public:
    HttpRemoteConfig(CloudConnection connection, const IClock& clock);

    void CheckDependencies(CloudCallback<> done) override;
    void SetDefaults(Values values) override;
    void Fetch(CloudCallback<> done) override;
    FetchInfo LastFetch() const override;
    void Activate(CloudCallback<> done) override;
    std::string GetString(std::string_view key) const override;
    double GetNumber(std::string_view key) const override;

private:
    CloudResult<> Receive(const HttpResponse& response);

    CloudConnection connection;
    // Held by reference, so the clock must outlive this object.
    const IClock& clock;

    // Guards the four fields below; `mutable` because the const getters lock it too.
    mutable std::mutex mutex;
    FetchInfo lastFetch;
    Values defaults;
    Values active;
    // Filled by a successful fetch and emptied by `Activate`; until then lookups do not see it.
    std::optional<Values> fetched;
};

}  // namespace sizzlyn
