/*
 * Runs the title screen's buttons. Play loads the save after a short pause, while both sign-in
 * routes first pass through `RequireInternet`, which shows the offline panel itself, so that
 * callers need only stop on false.
 */
#include "foundation/online/login/LoginController.h"

#include <utility>

#include "engine/Host.h"
#include "engine/input/InputRouter.h"
#include "engine/text/Localization.h"
#include "foundation/data/DataController.h"
#include "foundation/data/PlayerClassifyController.h"
#include "foundation/online/DatabaseController.h"
#include "foundation/ui/AudioController.h"
#include "foundation/ui/panels/UIController.h"

namespace sizzlyn {

void LoginController::OnStart() {
    // Written only when the key is absent, so that a language already stored is not replaced at
    // the next start.
    if (!Prefs().HasKey(Localization::LANGUAGE_CODE_KEY)) {
        Prefs().SetString(Localization::LANGUAGE_CODE_KEY, Localization::Get().CurrentLanguage().code);
    }
}

void LoginController::OnUpdate() {
    if (Input().WasBackReleased()) UIController::instance->HandleBack();
}

void LoginController::OnBtnPlayClick() {
    // `exchange` sets the flag and returns its old value, so presses during the pause do not start
    // a second routine.
    if (!std::exchange(isClicked, true)) StartRoutine(StartGame());
}

Routine LoginController::StartGame() {
    co_await RealSeconds(0.5);
    DataController::instance->LoadData();
    PlayerClassifyController::instance->UpdatePlayerClassifyLevel();
    // Copies the stored music and effects switches into the mute flags again.
    AudioController::instance->ResetSound();
    // Lets the play button work again once loading is done.
    isClicked = false;
}

void LoginController::OnBtnFacebookClick() {
    if (RequireInternet()) loginPanel.Instantiate(*overlayCanvas);
}

void LoginController::OnClickSignInWithApple() {
    if (RequireInternet()) DatabaseController::instance->LoginWithAppleID();
}

bool LoginController::RequireInternet() {
    // Read once, so that the panel and the returned answer cannot disagree.
    const bool isOnline = Host().device->IsOnline();
    if (!isOnline) noInternetPanel.Instantiate(*overlayCanvas);
    return isOnline;
}

}  // namespace sizzlyn
