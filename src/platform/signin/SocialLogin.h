#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace sizzlyn {

/// The social network's sign-in. Main thread only, callbacks included.
class ISocialLogin {
public:
    virtual ~ISocialLogin() = default;

    /// `onGameShown` hears false when the network's own screen covers the game, and true when it has gone.
    virtual void Init(std::function<void()> done, std::function<void(bool)> onGameShown) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void ActivateApp() = 0;

    /// `done` runs however it ends; `AccessToken` then tells whether anyone is signed in.
    virtual void LogIn(const std::vector<std::string>& readPermissions, std::function<void()> done) = 0;
    virtual std::optional<std::string> AccessToken() const = 0;
    virtual void LogOut() = 0;
};

}  // namespace sizzlyn
