#include "sdk/client/LoginState.h"

#include <utility>

namespace sizzlyn {
namespace {

constexpr double SECONDS_BETWEEN_RELOGINS = 5;

}  // namespace

std::string LoginState::Token() const {
    const std::scoped_lock lock(mutex);
    return kroToken;
}

void LoginState::LogIn(std::string token) {
    const std::scoped_lock lock(mutex);
    kroToken = std::move(token);
    shouldRelogin = false;
}

void LoginState::LogOut() {
    const std::scoped_lock lock(mutex);
    kroToken.clear();
}

bool LoginState::ShouldRelogin() const {
    const std::scoped_lock lock(mutex);
    return shouldRelogin;
}

void LoginState::RequestRelogin(double secondsSinceLaunch) {
    const std::scoped_lock lock(mutex);
    if (loginTimestamp && secondsSinceLaunch - *loginTimestamp <= SECONDS_BETWEEN_RELOGINS) return;
    loginTimestamp = secondsSinceLaunch;
    shouldRelogin = true;
}

}  // namespace sizzlyn
