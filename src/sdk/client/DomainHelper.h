#pragma once

#include <string>
#include <string_view>

#include "sdk/client/KroSettings.h"

namespace sizzlyn {

/// The base address of each group of services, in the environment chosen last.
class DomainHelper {
public:
    using Domain = std::string DomainHelper::*;

    std::string domainKroConfig;
    std::string domainKro;
    std::string domainSSO;
    std::string domainGame;
    std::string domainAds;

    explicit DomainHelper(KroHosts hosts = {});

    /// The configuration host is the same in every environment.
    void SetDomain(Environment environment);
    static std::string FormatUrl(std::string_view domain, std::string_view api);

private:
    KroHosts hosts;
};

}  // namespace sizzlyn
