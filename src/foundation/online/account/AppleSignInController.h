#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "platform/cloud/CloudAuth.h"
#include "platform/signin/AppleSignIn.h"

namespace sizzlyn {

/// Turns a Sign in with Apple into a user of the cloud. Apple is shown only the hash of a nonce and the cloud the nonce
/// itself, so an identity token is of no use to whoever intercepts it. Any sign-in that brings no user, as on a system
/// that has none, goes on with the local save.
class AppleSignInController final : public Component {
public:
    /// Hears the cloud user's id.
    using UserCallback = std::function<void(const std::string&)>;

    /// The preference that holds the Apple user id of the last full sign-in.
    static constexpr std::string_view APPLE_USER_ID = "AppleUserId";

    void PerformLoginWithAppleIdAndFirebase(UserCallback callback);
    void AttemptQuickLogin(UserCallback callback);

    static std::string GenerateRandomString(int length);
    static std::string GenerateSHA256NonceFromRawNonce(std::string_view rawNonce);

private:
    enum class Attempt { Full, Quick };

    void OnUpdate() override;
    void AskApple(Attempt attempt, UserCallback callback);
    Routine PerformFirebaseAuthentication(AppleIdCredential appleId, std::string rawNonce, UserCallback callback);
    static void HandleSignInWithUser(const CloudResult<std::string>& user, const UserCallback& callback);
};

}  // namespace sizzlyn
