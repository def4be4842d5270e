#pragma once

#include <functional>
#include <optional>
#include <string>

namespace sizzlyn {

struct AppleIdCredential {
    std::string user;
    std::string identityToken;
    std::string authorizationCode;
};

struct AppleSignInError {
    std::string code;  ///< The authorisation error's name, such as "Canceled".
    std::string text;
};

/// With neither field set, the player was signed in with a credential that is not an Apple ID.
struct AppleSignInResult {
    std::optional<AppleIdCredential> appleId;
    std::optional<AppleSignInError> error;
};

/// Sign in with Apple. Main thread only; results are delivered by `Update`.
class IAppleSignIn {
public:
    using Callback = std::function<void(const AppleSignInResult&)>;

    virtual ~IAppleSignIn() = default;

    /// Asks the player, for their full name and e-mail address too. The identity token will carry `nonce`.
    virtual void LogIn(std::string nonce, Callback done) = 0;
    /// Uses the account of an earlier sign-in, and fails when there was none.
    virtual void QuickLogIn(std::string nonce, Callback done) = 0;
    virtual void Update() = 0;
};

}  // namespace sizzlyn
