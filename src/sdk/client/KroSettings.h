#pragma once

#include <string>

#include "sdk/client/Environment.h"

namespace sizzlyn {

/// The back end's addresses, each a scheme and a host without a trailing slash.
struct KroHosts {
    std::string config;
    std::string analytics;
    std::string signIn;
    std::string game;
    std::string ads;
    std::string development;

    /// One server that plays every role.
    static KroHosts AllAt(std::string url) {
        while (url.ends_with('/')) url.pop_back();
        return {url, url, url, url, url, url};
    }
};

/// What a game tells the SDK's client before it is created.
struct KroSettings {
    std::string appId;
    KroHosts hosts;
    int loginRetry = 3;  ///< Attempts in one login cycle. Zero or less is unlimited.
    bool logRuntime = false;
    Environment environment = Environment::Production;
    bool autoLogin = true;
};

}  // namespace sizzlyn
