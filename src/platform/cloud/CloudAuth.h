#pragma once

#include <optional>
#include <string>

#include "platform/cloud/CloudResult.h"

namespace sizzlyn {

enum class SignInProvider { Social, Apple };

/// A provider's word on who the player is.
struct ProviderCredential {
    SignInProvider provider = SignInProvider::Social;
    std::string token;              ///< The social access token, or Apple's identity token.
    std::string rawNonce;           ///< Apple only: the identity token must carry its SHA-256.
    std::string authorizationCode;  ///< Apple only.
};

/// Turns a provider's credential into a user of the cloud, who stays signed in from one launch to the next.
class ICloudAuth {
public:
    virtual ~ICloudAuth() = default;

    /// Brings the user's id. A sign-in that fails leaves the current user as it was.
    virtual void SignIn(const ProviderCredential& credential, CloudCallback<std::string> done) = 0;
    virtual std::optional<std::string> CurrentUserId() const = 0;
    virtual void SignOut() = 0;
};

}  // namespace sizzlyn
