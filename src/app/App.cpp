/*
 * Puts a launch together in the order of its dependencies: addresses first, then the online
 * services, the engine and its scenes. The embedded services start only when an address is empty.
 */
#include "app/App.h"

#include "app/Settings.h"
#include "engine/scene/SceneManager.h"
#include "foundation/ui/flow/SceneNames.h"
#include "platform/OnlineServices.h"
#include "scenes/Scenes.h"
#include "services/LocalServices.h"

namespace sizzlyn {
namespace {

constexpr std::string_view SERVICES_FOLDER = "services";
constexpr double QUIT_GRACE_SECONDS = 0.5;

}  // namespace

App::App(Platform platform, const AppOptions& options) : platform(std::move(platform)) {
    settings = MakeGameSettings(OrEmbedded(options.backendUrl, options));
    // The parameter of the same name has been moved from, so the member needs `this->`.
    AddOnlineServices(this->platform,
                      {.cloudUrl = OrEmbedded(options.cloudUrl, options), .useKeyring = this->platform.hasWindow});

    engine.emplace(this->platform);
    RegisterScenes(*engine, settings);
    engine->scenes->Load(SceneNames::SPLASH);
}

App::~App() {
    // The engine was built on the platform, so it goes while the platform is still whole.
    engine.reset();
    platform.http.reset();  // before the services stop, or what is in flight would be reported as failed
}

void App::Quit() {
    engine->Quit();
    platform.http->WaitUntilIdle(QUIT_GRACE_SECONDS);
}

std::string App::OrEmbedded(const std::string& url, const AppOptions& options) {
    if (!url.empty()) return url;
    // With both addresses empty, the second call finds the services running and returns the same
    // address.
    if (!services) {
        ServicesOptions embedded;
        embedded.dataDir = platform.dataDir / SERVICES_FOLDER;
        embedded.remoteConfigFile = options.remoteConfigFile;
        services = std::make_unique<LocalServices>(*platform.clock, std::move(embedded));
    }
    return services->Url();
}

}  // namespace sizzlyn
