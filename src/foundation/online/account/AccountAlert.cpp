/*
 * Asks the player which of two saves to keep when the merge after a sign-in cannot decide.
 * DatabaseController spawns it with both saves, it shows their gold and rubies, and the answer
 * goes back through ProgressAfterLogin.
 */
#include "foundation/online/account/AccountAlert.h"

#include <string>

#include "engine/animation/Animator.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Toggle.h"
#include "foundation/data/LoginType.h"
#include "foundation/data/save/GameData.h"
#include "foundation/online/DatabaseController.h"

namespace sizzlyn {

void AccountAlert::Spawn(const GameData& localData, const GameData& remoteData) {
    DatabaseController::instance->accountAlert.Instantiate().Init(localData, remoteData);
}

void AccountAlert::OnCreate() {
    Open(Stacking::OffStack);
    // No choice has been made yet, so Continue stays locked until a toggle is touched.
    AllowContinue(false);
}

void AccountAlert::Init(const GameData& localData, const GameData& remoteData) {
    localGold->SetText(std::to_string(localData.gold));
    localRuby->SetText(std::to_string(localData.ruby));
    remoteGold->SetText(std::to_string(remoteData.gold));
    remoteRuby->SetText(std::to_string(remoteData.ruby));

    // With any other login type the remote title keeps the text it came with.
    const LoginType type = GetLoginType(LoginType::Unset);
    if (type == LoginType::SignedIn) remoteTitle->SetKey("account_progress_facebook");
    if (type == LoginType::Apple) remoteTitle->SetKey("account_progress_apple");
}

// The new toggle value does not matter: the first change unlocks Continue, and later ones find it
// unlocked.
void AccountAlert::OnClickToggle(bool) {
    if (!continueBtn->interactable) AllowContinue(true);
}

void AccountAlert::OnClickContinue() {
    // The choice is applied only if this call did close the alert.
    if (!Close()) return;
    // On means the cloud's save replaces the local one; off keeps the local save, but under the
    // cloud record's id.
    DatabaseController::instance->ProgressAfterLogin(toogles[CLOUD]->IsOn());
    SetLoginType(LoginType::SignedIn);
}

// Neither save is applied here; the player just becomes a guest.
void AccountAlert::OnClickClose() {
    if (Close()) SetLoginType(LoginType::Guest);
}

void AccountAlert::AllowContinue(bool allowed) {
    Object& button = continueBtn->Owner();
    // Also the flag by which OnClickToggle knows whether the button is still locked.
    continueBtn->interactable = allowed;
    button.isGrey = !allowed;
    button.Get<Animator>()->SetEnabled(allowed);
    button.GetInChildren<Label>()->Owner().opacity = allowed ? 1 : 0.5f;
}

}  // namespace sizzlyn
