/*
 * Stages the pictures of the account screens: the title, its panels, the choice between two saves,
 * and the overlays. Each entry pairs a name with a closure that sets the login type, loads the
 * login scene and opens one thing over it. Building the list stages nothing; the closures run
 * later, on the game handed to them.
 */
#include "engine/Host.h"
#include "engine/scene/Find.h"
#include "foundation/data/LoginType.h"
#include "foundation/data/save/GameData.h"
#include "foundation/online/DatabaseController.h"
#include "foundation/online/account/AccountAlert.h"
#include "foundation/ui/flow/SceneNames.h"
#include "scenes/account/AccountPanels.h"
#include "tools/dev/gallery/Areas.h"
#include "tools/driver/MenuStaging.h"

namespace sizzlyn {
namespace {

/// The title screen, and whatever `open` then brings up.
GalleryEntry OnTitle(std::string name, LoginType login, std::function<void(Driver&)> open) {
    return {std::move(name), [login, open = std::move(open)](Driver& game) {
                // Set before the load, so that whatever the scene reads of it on starting is
                // already this entry's.
                SetLoginType(login);
                game.LoadScene(SceneNames::LOGIN);
                // The second before `open` lets the scene start, and the one after it lets what
                // was opened play before the picture.
                game.Advance(1);
                open(game);
                game.Advance(1);
            }};
}

GalleryEntry Panel(std::string name, LoginType login, Template<Popup> panel) {
    // The canvas is looked up at staging, not here, since the scene that holds it is loaded only
    // then.
    return OnTitle(std::move(name), login,
                   [panel = std::move(panel)](Driver&) { panel.Instantiate(*FindObject("OverlayCanvas")); });
}

/// The same for a player whom the cloud knows, as a sign-in that was kept leaves them.
GalleryEntry CloudPanel(std::string name, Template<Popup> panel) {
    return OnTitle(std::move(name), LoginType::SignedIn, [panel = std::move(panel)](Driver& game) {
        SignInToTheCloud(game);
        panel.Instantiate(*FindObject("OverlayCanvas"));
    });
}

// `Spawn` is a pointer to a member function fixed at compile time, so the closure captures nothing
// and finds the controller when it is staged.
template <auto Spawn>
GalleryEntry Overlay(std::string name) {
    return OnTitle(std::move(name), LoginType::Guest, [](Driver&) { (*DatabaseController::instance.*Spawn)(); });
}

// Neither save is ahead in both currencies: the local one has more gold, 12480 to 8650, and the
// remote one more rubies, 210 to 35.
void OfferTwoSaves(Driver&) {
    GameData local, remote;
    local.gold = 12480;
    local.ruby = 35;
    remote.gold = 8650;
    remote.ruby = 210;
    AccountAlert::Spawn(local, remote);
}

void ChooseTheCloud(Driver& game) {
    OfferTwoSaves(game);
    game.TapPath("CloudSave");
}

void TypeAProfile(Driver& game) {
    game.TapAction("LoginController::OnClickSignInWithApple");
    // The pause comes before the typing, so that the name goes to what the tap brings up.
    game.Advance(0.5);
    game.Type("Chef Ann");
}

}  // namespace

GalleryEntries AccountGallery() {
    using enum LoginType;
    return {
        OnTitle("account_title", Guest, [](Driver&) {}),
        Panel("account_prompt", Guest, AddLoginPromptPanel),
        Panel("account_prompt_signed_in", SignedIn, AddLoginPromptPanel),
        OnTitle("account_stand_in", Guest, TypeAProfile),
        Overlay<&DatabaseController::SpawnLoadingOverlay>("account_connecting"),
        OnTitle("account_alert", SignedIn, OfferTwoSaves),
        OnTitle("account_alert_chosen", SignedIn, ChooseTheCloud),
        Panel("account_signed_in", SignedIn, AddSignedInPanel),
        Panel("account_reward", SignedIn, AddLoginRewardPanel),
        Panel("account_log_out", SignedIn, AddLogOutPanel),
        CloudPanel("account_delete", AddDeleteAccountPanel),
        Panel("account_delete_device_only", Guest, AddDeleteAccountPanel),
        // Signed in, as far as the save knows, while the keyring cannot confirm it.
        Panel("account_delete_unconfirmed", SignedIn, AddDeleteAccountPanel),
        Overlay<&DatabaseController::SpawnDeleteFailOverlay>("account_delete_failed"),
        Overlay<&DatabaseController::SpawnRestoreOverlay>("account_restored"),
        Overlay<&DatabaseController::SpawnRestoreFailOverlay>("account_restore_failed"),
        Overlay<&DatabaseController::SpawnRemoveAdsSuccessOverlay>("account_no_ads"),
    };
}

}  // namespace sizzlyn
