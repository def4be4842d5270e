#pragma once

#include <array>
#include <string>

#include "menus/settings/SupportLinks.h"
#include "sdk/client/KroSettings.h"
#include "shop/ads/AdTokens.h"

namespace sizzlyn {

/// The addresses, ids and tokens that the scenes hand to their components. The app gives them their values.
struct GameSettings {
    /// For the client SDK.
    KroSettings backEnd;
    /// The attribution events for unlocking the second and the third restaurant.
    std::array<std::string, 2> unlockEventTokens;
    AdTokens ads;
    SupportLinks links;
};

}  // namespace sizzlyn
