/*
 * Turns the prompt's answer into an access token, kept until the next answer or `LogOut`.
 */
#include "platform/signin/StandInSocialLogin.h"

#include <utility>

#include "platform/signin/StandInToken.h"

namespace sizzlyn {

void StandInSocialLogin::Init(std::function<void()> done, std::function<void(bool)>) {
    isInitialized = true;
    if (done) done();
}

void StandInSocialLogin::LogIn(const std::vector<std::string>&, std::function<void()> done) {
    prompt.Ask(SignInProvider::Social, [this, done = std::move(done)](const std::optional<std::string>& profile) {
        // Set before `done` runs, so that it can ask `AccessToken`; cancelling clears an earlier
        // token too.
        accessToken = profile ? std::optional(StandInToken::ForProfile(*profile).ToText()) : std::nullopt;
        done();
    });
}

}  // namespace sizzlyn
