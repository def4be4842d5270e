/*
 * Fetches a JSON object of texts and serves values from it by key. An answer is parsed without the
 * lock and waits in `fetched`; activation moves it to `active`, which lookups try before the
 * defaults. The mutex guards that state and is released before a caller's callback runs, so a
 * callback may call back into this object.
 */
#include "platform/cloud/http/HttpRemoteConfig.h"

#include <charconv>
#include <cmath>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/cloud/http/CloudRoutes.h"

namespace sizzlyn {
namespace {

constexpr int TOO_MANY_REQUESTS = 429;
constexpr double THROTTLE_SECONDS = 60;

// All or nothing: one value that is not a text, such as {"a": "1", "b": 2}, rejects the whole
// answer. Malformed JSON comes back as a discarded value, which is no object either.
std::optional<IRemoteConfig::Values> ParseValues(const std::string& text) {
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object()) return std::nullopt;

    IRemoteConfig::Values values;
    for (const auto& [key, value] : json.items()) {
        if (!value.is_string()) return std::nullopt;
        values.emplace(key, value.get<std::string>());
    }
    return values;
}

}  // namespace

HttpRemoteConfig::HttpRemoteConfig(CloudConnection connection, const IClock& clock)
    : connection(std::move(connection)), clock(clock) {}

void HttpRemoteConfig::CheckDependencies(CloudCallback<> done) {
    done({CloudStatus::Completed});
}

void HttpRemoteConfig::SetDefaults(Values values) {
    const std::scoped_lock lock(mutex);
    defaults = std::move(values);
}

void HttpRemoteConfig::Fetch(CloudCallback<> done) {
    connection.Send({.url = CloudRoutes::CONFIG},
                    [this, done = std::move(done)](const HttpResponse& response) { done(Receive(response)); });
}

// Records how a fetch ended. A failed one leaves `fetched` alone, so an earlier answer can still
// be activated.
CloudResult<> HttpRemoteConfig::Receive(const HttpResponse& response) {
    auto values = response.IsSuccess() ? ParseValues(response.body) : std::nullopt;

    const std::scoped_lock lock(mutex);
    if (values) {
        fetched = std::move(values);
        // Replaces the whole record, which also clears an old `throttledEndTime`. The branches
        // below change single fields and so keep the time of the last success.
        lastFetch = {.status = FetchStatus::Success, .fetchTime = clock.UtcNow()};
    } else if (response.status == TOO_MANY_REQUESTS) {
        lastFetch.status = FetchStatus::Throttled;
        lastFetch.throttledEndTime = clock.UtcNow().AddSeconds(THROTTLE_SECONDS);
    } else {
        lastFetch.status = FetchStatus::Failure;
        // The server answered with success but the body did not parse: the one case that fails the
        // call. An unreachable server completes it with status `Failure`.
        if (response.IsSuccess()) return {.error = "the configuration is not an object of texts"};
    }
    return {CloudStatus::Completed};
}

FetchInfo HttpRemoteConfig::LastFetch() const {
    const std::scoped_lock lock(mutex);
    return lastFetch;
}

void HttpRemoteConfig::Activate(CloudCallback<> done) {
    {
        const std::scoped_lock lock(mutex);
        // The new set replaces the old one whole, so a key that it lacks falls back to its
        // default. A second activation without a new fetch changes nothing.
        if (fetched) active = *std::exchange(fetched, std::nullopt);
    }
    done({CloudStatus::Completed});
}

std::string HttpRemoteConfig::GetString(std::string_view key) const {
    const std::scoped_lock lock(mutex);
    for (const Values* values : {&active, &defaults}) {
        if (const auto found = values->find(key); found != values->end()) return found->second;
    }
    return {};
}

double HttpRemoteConfig::GetNumber(std::string_view key) const {
    const std::string text = GetString(key);
    const char* const end = text.data() + text.size();
    double number = 0;
    // The number must take up the whole text: "12.5" gives 12.5, while "12px" stops at the "p" and
    // gives 0. An empty text or one out of range leaves `number` at 0, and "inf" is caught by
    // `isfinite`.
    const bool isWhollyANumber = std::from_chars(text.data(), end, number).ptr == end;
    return isWhollyANumber && std::isfinite(number) ? number : 0;
}

}  // namespace sizzlyn
