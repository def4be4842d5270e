#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace sizzlyn {

/// What the stand-in sign-ins hand out in place of a provider's token, and the local services read. It proves nothing:
/// whoever knows a profile's name can sign in to it.
struct StandInToken {
    std::string subject;  ///< Who signed in; the same for one profile name with either provider.
    std::string nonce;    ///< Apple only.

    static StandInToken ForProfile(std::string_view profile, std::string nonce = {});
    static std::optional<StandInToken> Parse(std::string_view text);
    std::string ToText() const;
};

}  // namespace sizzlyn
