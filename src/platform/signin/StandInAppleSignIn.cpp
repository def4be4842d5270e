/*
 * Signs a player in under a profile name and hands the outcome over later. `LogIn` waits for the
 * prompt's answer, `QuickLogIn` reuses the last name given, and both queue their callback for
 * `Update` to run.
 */
#include "platform/signin/StandInAppleSignIn.h"

#include <utility>

#include "platform/base/Crypto.h"
#include "platform/signin/StandInToken.h"

namespace sizzlyn {
namespace {

constexpr std::size_t AUTHORIZATION_CODE_BYTES = 16;

AppleSignInResult SignedIn(std::string_view profile, std::string nonce) {
    const StandInToken token = StandInToken::ForProfile(profile, std::move(nonce));
    return {AppleIdCredential{token.subject, token.ToText(), ToHex(SecureRandomBytes(AUTHORIZATION_CODE_BYTES))}};
}

AppleSignInResult Refused(std::string code, std::string text) {
    return {.error = AppleSignInError{std::move(code), std::move(text)}};
}

}  // namespace

void StandInAppleSignIn::LogIn(std::string nonce, Callback done) {
    prompt.Ask(SignInProvider::Apple,
               [this, nonce = std::move(nonce), done = std::move(done)](const std::optional<std::string>& profile) {
                   // Cancelling leaves an earlier name in place, so `QuickLogIn` can still succeed
                   // afterwards.
                   if (profile) lastProfile = profile;
                   Deliver(done, profile ? SignedIn(*profile, nonce) : Refused("Canceled", "The player cancelled."));
               });
}

void StandInAppleSignIn::QuickLogIn(std::string nonce, Callback done) {
    Deliver(std::move(done), lastProfile ? SignedIn(*lastProfile, std::move(nonce))
                                         : Refused("NotHandled", "Nobody has signed in before."));
}

void StandInAppleSignIn::Update() {
    // The queue is emptied before the callbacks run, so one that calls `QuickLogIn` adds to a
    // fresh list, and its result comes with the next `Update`.
    for (const auto& deliver : std::exchange(deliveries, {})) deliver();
}

void StandInAppleSignIn::Deliver(Callback done, AppleSignInResult result) {
    deliveries.emplace_back([done = std::move(done), result = std::move(result)] { done(result); });
}

}  // namespace sizzlyn
