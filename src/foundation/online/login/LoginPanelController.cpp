/*
 * Shows the part of the popup that suits the login state, and carries out each button's action
 * only after `Close` succeeds, so that a repeated press cannot sign in or out twice. Claiming also
 * grants the reward and saves it before the menus play their effects.
 */
#include "foundation/online/login/LoginPanelController.h"

#include "engine/scene/Find.h"
#include "foundation/data/DataController.h"
#include "foundation/data/LoginType.h"
#include "foundation/online/APIController.h"
#include "foundation/online/DatabaseController.h"
#include "foundation/online/login/LoginRewardEffects.h"

namespace sizzlyn {

void LoginPanelController::OnCreate() {
    Open();
    SettingDisplayButton();
}

void LoginPanelController::SettingDisplayButton() {
    // With no login type stored, the fallback `Unset` counts as a guest.
    const bool isSignedIn = GetLoginType(LoginType::Unset) == LoginType::SignedIn;
    signinFacebookBtn->localPosition = Vec3(SIGNED_IN_BUTTON_POSITION, 0);
    signinFacebookBtn->SetActive(isSignedIn);
    if (guestHint) guestHint->SetActive(!isSignedIn);
}

void LoginPanelController::OnClickLogIn() {
    if (Close()) DatabaseController::instance->LoginWithFaceBook();
}

void LoginPanelController::OnClickSignInWithAppleId() {
    if (Close()) DatabaseController::instance->LoginWithAppleID();
}

void LoginPanelController::OnClickLogOut() {
    if (Close()) DatabaseController::instance->LogOutFacebook();
}

void LoginPanelController::OnClickClaim() {
    DataController& save = *DataController::instance;
    // `Close` comes first, so the popup closes even if the reward was claimed before.
    if (!Close() || save.gameData.hasClaimLoginReward != 0) return;

    // Set before `SaveData`, so that the claim and its reward go into the same save.
    save.gameData.hasClaimLoginReward = 1;
    save.AddRuby(REWARD_RUBIES);
    save.AddUnlimitedEnergy(REWARD_ENERGY_MINUTES);
    save.SaveData(true);

    // The reward is already granted and saved, so a scene without these effects loses only the
    // animation.
    if (auto* menu = Find<IRubyGainEffect>()) menu->PlayRubyGain({0, 0, -1}, REWARD_RUBIES);
    if (auto* energy = Find<IUnlimitedEnergyEffect>()) energy->PlayUnlimitedEnergyEffect(nullptr);
    APIController::Instance->LogEventEarnRuby(REWARD_RUBIES, "reward");
}

}  // namespace sizzlyn
