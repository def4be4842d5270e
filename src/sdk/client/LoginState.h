#pragma once

#include <mutex>
#include <optional>
#include <string>

namespace sizzlyn {

/// The part of the client that background requests share with it. They keep it alive, so an answer that arrives after
/// the client has gone touches nothing of the client's. Any thread may use it.
class LoginState {
public:
    /// Empty while logged out.
    std::string Token() const;
    void LogIn(std::string token);
    void LogOut();

    bool ShouldRelogin() const;
    /// Asks for a new login, unless one was asked for a moment ago: a burst of refused batches has one cause.
    void RequestRelogin(double secondsSinceLaunch);

private:
    mutable std::mutex mutex;
    std::string kroToken;
    bool shouldRelogin = false;
    std::optional<double> loginTimestamp;
};

}  // namespace sizzlyn
