#pragma once

#include <functional>
#include <vector>

#include "platform/signin/AppleSignIn.h"
#include "platform/signin/ProfilePrompt.h"

namespace sizzlyn {

/// Stands in for Sign in with Apple: asks for a profile name, and puts the nonce into the identity token.
class StandInAppleSignIn final : public IAppleSignIn {
public:
    explicit StandInAppleSignIn(ProfilePrompt& prompt) : prompt(prompt) {}

    void LogIn(std::string nonce, Callback done) override;
    void QuickLogIn(std::string nonce, Callback done) override;
    void Update() override;

private:
    void Deliver(Callback done, AppleSignInResult result);

    ProfilePrompt& prompt;
    std::optional<std::string> lastProfile;
    std::vector<std::function<void()>> deliveries;
};

}  // namespace sizzlyn
