#pragma once

#include <string>

namespace sizzlyn {

/// How the ad-mediation and attribution services know the game.
struct AdTokens {
    std::string mediationAppKey;
    /// The attribution events of every fifth and tenth interstitial.
    std::string fifthInterstitial;
    std::string tenthInterstitial;
};

}  // namespace sizzlyn
