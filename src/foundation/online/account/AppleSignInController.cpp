/*
 * Both kinds of Apple sign-in share one path: a fresh nonce is made, its hash goes to Apple, and
 * Apple's answer starts a routine that passes the identity token and the raw nonce to the cloud.
 * The caller's callback runs only once the cloud accepts. A missing Apple service, an answer
 * without an Apple id and a refusal by the cloud all end in `AbandonSignIn` instead, so a caller
 * must not count on being called back.
 */
#include "foundation/online/account/AppleSignInController.h"

#include <utility>

#include "engine/Host.h"
#include "engine/routine/Pending.h"
#include "foundation/online/DatabaseController.h"
#include "platform/base/Log.h"
#include "sdk/base/Utils.h"

namespace sizzlyn {
namespace {

constexpr int NONCE_LENGTH = 32;

}  // namespace

void AppleSignInController::OnUpdate() {
    if (Host().appleSignIn) Host().appleSignIn->Update();
}

void AppleSignInController::PerformLoginWithAppleIdAndFirebase(UserCallback callback) {
    AskApple(Attempt::Full, std::move(callback));
}

void AppleSignInController::AttemptQuickLogin(UserCallback callback) {
    AskApple(Attempt::Quick, std::move(callback));
}

void AppleSignInController::AskApple(Attempt attempt, UserCallback callback) {
    IAppleSignIn* const apple = Host().appleSignIn.get();
    if (!apple) return DatabaseController::instance->AbandonSignIn();

    const std::string rawNonce = GenerateRandomString(NONCE_LENGTH);
    // The lambda keeps its own copies of the nonce and the callback, so the answer may come after
    // this function has returned.
    const auto onAnswer =
        Guard([this, attempt, rawNonce, callback = std::move(callback)](const AppleSignInResult& result) {
            if (result.error && attempt == Attempt::Quick) {
                Log::Warning("Quick Login Failed {} {}", result.error->code, result.error->text);
            }
            // The missing id, not the error, is what ends the attempt; the error above is only
            // logged.
            if (!result.appleId) return DatabaseController::instance->AbandonSignIn();
            // A quick login leaves the stored id as the last full sign-in wrote it.
            if (attempt == Attempt::Full) Prefs().SetString(APPLE_USER_ID, result.appleId->user);
            StartRoutine(PerformFirebaseAuthentication(*result.appleId, rawNonce, callback));
        });

    if (attempt == Attempt::Full) {
        apple->LogIn(GenerateSHA256NonceFromRawNonce(rawNonce), onAnswer);
    } else {
        apple->QuickLogIn(GenerateSHA256NonceFromRawNonce(rawNonce), onAnswer);
    }
}

// The parameters are taken by value because the routine suspends at `co_await`, and references to
// Apple's answer could dangle by then.
Routine AppleSignInController::PerformFirebaseAuthentication(AppleIdCredential appleId, std::string rawNonce,
                                                             UserCallback callback) {
    DatabaseController::instance->SpawnLoadingOverlay();
    const Pending<CloudResult<std::string>> signIn;
    Host().cloudAuth->SignIn({SignInProvider::Apple, appleId.identityToken, rawNonce, appleId.authorizationCode},
                             signIn.Receiver());
    const CloudResult<std::string> user = co_await signIn;
    HandleSignInWithUser(user, callback);
}

void AppleSignInController::HandleSignInWithUser(const CloudResult<std::string>& user, const UserCallback& callback) {
    if (user.IsCompleted()) return callback(user.value);
    Log::Info("The cloud did not accept the Apple sign-in: {}", user.error);
    DatabaseController::instance->AbandonSignIn();
}

std::string AppleSignInController::GenerateRandomString(int length) {
    return Utils::GenerateRandomString(length);
}

std::string AppleSignInController::GenerateSHA256NonceFromRawNonce(std::string_view rawNonce) {
    return Utils::GenerateSHA256NonceFromRawNonce(rawNonce);
}

}  // namespace sizzlyn
