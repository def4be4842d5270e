/*
 * Fills in the platform's online services in an order set by what they borrow. Secrets come first
 * because the cloud sign-in uses them, and the profile prompt precedes the two sign-ins that share
 * it. The clock and HTTP client are dereferenced here, so neither may be null.
 */
#include "platform/OnlineServices.h"

#include <utility>

#include "platform/ads/StandInAdMediation.h"
#include "platform/analytics/LoggedAnalytics.h"
#include "platform/cloud/http/HttpCloudAuth.h"
#include "platform/cloud/http/HttpCloudDatabase.h"
#include "platform/cloud/http/HttpRemoteConfig.h"
#include "platform/secrets/KeyringSecrets.h"
#include "platform/secrets/MemorySecrets.h"
#include "platform/signin/StandInAppleSignIn.h"
#include "platform/signin/StandInSocialLogin.h"

namespace sizzlyn {

void AddOnlineServices(Platform& platform, const OnlineOptions& options) {
    // The keyring replaces a store that is already in place. Without it such a store is kept,
    // along with whatever it holds, and a memory store is made only where there is none.
    if (options.useKeyring) {
        platform.secrets =
            std::make_unique<KeyringSecrets>(MakeDesktopKeyring(std::filesystem::absolute(platform.dataDir).string()));
    } else if (!platform.secrets) {
        platform.secrets = std::make_unique<MemorySecrets>();
    }

    platform.analytics = std::make_unique<LoggedAnalytics>(platform.dataDir, *platform.clock);
    platform.adMediation = std::make_unique<StandInAdMediation>();
    platform.attribution = std::make_unique<LoggedAttribution>(platform.dataDir, *platform.clock);

    const CloudConnection connection(*platform.http, options.cloudUrl);
    auto auth = std::make_unique<HttpCloudAuth>(connection, *platform.secrets);
    platform.remoteConfig = std::make_unique<HttpRemoteConfig>(connection, *platform.clock);
    platform.cloudDatabase = std::make_unique<HttpCloudDatabase>(connection, *auth);
    // Moved last, since the database was given a reference to this object. Moving the pointer
    // leaves the object where it is.
    platform.cloudAuth = std::move(auth);

    platform.profilePrompt = std::make_unique<ProfilePrompt>();
    platform.socialLogin = std::make_unique<StandInSocialLogin>(*platform.profilePrompt);
    platform.appleSignIn = std::make_unique<StandInAppleSignIn>(*platform.profilePrompt);
}

}  // namespace sizzlyn
