#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "platform/cloud/CloudAuth.h"

namespace sizzlyn {

/// The question that the stand-in sign-ins put to the player in place of a provider's own screen. The platform cannot
/// draw, so it leaves the question here and the game shows a dialog for it. Main thread only.
class ProfilePrompt {
public:
    /// Hears the profile name, or nothing when the player cancelled.
    using Reply = std::function<void(std::optional<std::string>)>;

    /// A question that is still open is dropped unanswered.
    void Ask(SignInProvider provider, Reply onAnswer) {
        asker = provider;
        reply = std::move(onAnswer);
    }

    /// Who is waiting for an answer, if anyone is.
    std::optional<SignInProvider> Asker() const { return reply ? std::optional(asker) : std::nullopt; }

    void Answer(std::optional<std::string> profile) {
        if (const Reply onAnswer = std::exchange(reply, nullptr)) onAnswer(std::move(profile));
    }

private:
    SignInProvider asker = SignInProvider::Social;
    Reply reply;
};

}  // namespace sizzlyn
