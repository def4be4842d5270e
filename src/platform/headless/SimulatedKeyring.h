#pragma once

#include <atomic>
#include <chrono>
#include <map>
#include <mutex>

#include "platform/base/Log.h"
#include "platform/secrets/Keyring.h"

namespace sizzlyn {

/// A desktop's keyring for runs without one: it outlasts the launches that share it, and can be locked, made to answer
/// with errors or taken away at any moment. While it is not open it hands nothing over and takes no change.
class SimulatedKeyring final : public IKeyring {
public:
    /// How often a launch asks again while it is not open: in real time, and short, as frames run faster than that.
    static constexpr std::chrono::milliseconds REREADING{20};

    std::atomic<Found> state = Found::Open;

    Found ReadAll(const Receiver& receive) override {
        const Found found = state;
        if (found != Found::Open) return found;
        const std::scoped_lock lock(mutex);
        for (const auto& [key, secret] : secrets) receive(key, secret);
        return found;
    }

    void Apply(std::string_view key, const std::optional<std::string>& secret) override {
        if (state != Found::Open) return Log::Warning("The keyring did not take the change to {}", key);
        const std::scoped_lock lock(mutex);
        if (secret) {
            secrets[std::string(key)] = *secret;
        } else if (const auto found = secrets.find(key); found != secrets.end()) {
            secrets.erase(found);
        }
    }

    void Cancel() override {}

private:
    std::mutex mutex;
    std::map<std::string, std::string, std::less<>> secrets;
};

}  // namespace sizzlyn
