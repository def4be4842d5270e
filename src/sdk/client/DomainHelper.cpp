/*
 * Keeps the base addresses in step with the chosen environment and joins them with request paths.
 */
#include "sdk/client/DomainHelper.h"

#include <utility>

namespace sizzlyn {

// The configuration host is copied before `hosts` is moved from, which relies on its member being
// declared first.
DomainHelper::DomainHelper(KroHosts hosts) : domainKroConfig(hosts.config), hosts(std::move(hosts)) {
    SetDomain(Environment::Production);
}

void DomainHelper::SetDomain(Environment environment) {
    if (environment == Environment::Production) {
        domainKro = hosts.analytics;
        domainSSO = hosts.signIn;
        domainGame = hosts.game;
        domainAds = hosts.ads;
    } else if (environment == Environment::Development) {
        domainKro = domainSSO = domainGame = domainAds = hosts.development;
    }
}

std::string DomainHelper::FormatUrl(std::string_view domain, std::string_view api) {
    // Nothing is put between the two, so the path must bring its own leading slash.
    return std::string(domain).append(api);
}

}  // namespace sizzlyn
