/*
 * Fills a `GameSettings` with this game's fixed identifiers and links; the caller supplies nothing
 * but the back end's address.
 */
#include "app/Settings.h"

namespace sizzlyn {

GameSettings MakeGameSettings(std::string backendUrl) {
    GameSettings settings;
    // `backendUrl` arrives by value and is moved on into the host list, so it must not be read
    // after this line.
    settings.backEnd = {.appId = "5122a7c0ffee4b1d9e3f60a1", .hosts = KroHosts::AllAt(std::move(backendUrl))};
    settings.unlockEventTokens = {"r2k7qd", "r3m4xv"};
    settings.ads = {.mediationAppKey = "5122a7ad", .fifthInterstitial = "szl5ad", .tenthInterstitial = "szl10a"};
    settings.links = {.storeUrl = "https://sizzlyn.example/store",
                      .policyUrl = "https://sizzlyn.example/privacy",
                      .subscriptionUrl = "https://sizzlyn.example/subscription",
                      .subscriptionPolicyUrl = "https://sizzlyn.example/subscription/privacy",
                      .feedbackEmail = "feedback@sizzlyn.example"};
    return settings;
}

}  // namespace sizzlyn
