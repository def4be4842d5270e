#pragma once

#include <string>

namespace sizzlyn {

/// The pages and the mailbox to which the menus send the player.
struct SupportLinks {
    std::string storeUrl;
    std::string policyUrl;
    std::string subscriptionUrl;
    std::string subscriptionPolicyUrl;
    std::string feedbackEmail;
};

}  // namespace sizzlyn
