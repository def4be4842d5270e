#pragma once

#include "platform/signin/ProfilePrompt.h"
#include "platform/signin/SocialLogin.h"

namespace sizzlyn {

/// Stands in for the social network: asks for a profile name, and signs in whoever gives one. Its dialog is drawn by
/// the game, so the game is never reported as covered.
class StandInSocialLogin final : public ISocialLogin {
public:
    explicit StandInSocialLogin(ProfilePrompt& prompt) : prompt(prompt) {}

    void Init(std::function<void()> done, std::function<void(bool)> onGameShown) override;
    bool IsInitialized() const override { return isInitialized; }
    void ActivateApp() override {}

    void LogIn(const std::vector<std::string>& readPermissions, std::function<void()> done) override;
    std::optional<std::string> AccessToken() const override { return accessToken; }
    void LogOut() override { accessToken.reset(); }

private:
    ProfilePrompt& prompt;
    bool isInitialized = false;
    std::optional<std::string> accessToken;
};

}  // namespace sizzlyn
