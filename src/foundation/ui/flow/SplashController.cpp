/*
 * Loads the splash after a delay and the login scene after the splash, straight through `Scenes()`
 * and without the loading screen of `SceneController`.
 */
#include "foundation/ui/flow/SplashController.h"

#include "engine/scene/SceneManager.h"
#include "foundation/ui/flow/SceneNames.h"

namespace sizzlyn {
namespace {

constexpr double SECONDS_BEFORE_SPLASH = 1.5;

}  // namespace

void SplashController::LoadSplashScene() {
    Scenes().Load(SceneNames::LOGIN);
}

Routine SplashController::DelayLoadLogin() {
    co_await Seconds(SECONDS_BEFORE_SPLASH);
    Scenes().Load(SceneNames::SPLASH);
}

}  // namespace sizzlyn
