/*
 * Builds the account popups: the login prompt, the signed-in notice, the login reward, and the
 * questions before logging out and deleting the account. The first three share a frame and a
 * controller type, and each stores a different button in the same controller field. The last two
 * fill the shared account dialog. Each popup is added under the given parent with its buttons
 * bound to its controller, and that controller is returned.
 */
#include "scenes/account/AccountPanels.h"

#include "scenes/account/AccountDialog.h"
#include "scenes/kit/Kit.h"
#include "scenes/startup/CommonPanels.h"

namespace sizzlyn {
namespace {

using namespace Kit;
using Login = LoginPanelController;

/// Tall enough for the button that the controller puts at its own place.
constexpr Vec2 LOGIN_PANEL_SIZE{1140, 720};
// The position comes from the controller and only the size is set here, so the button is built at
// the place the controller uses for it.
const Place SIGNED_IN_BUTTON{Login::SIGNED_IN_BUTTON_POSITION, {400, 120}};

// All three login popups get the same size and the same close action, OnHide; only title and
// ribbon differ.
Object& AddLoginFrame(Login& login, const Words& title, Skin ribbon) {
    return AddPanel(login.Owner(), {title, LOGIN_PANEL_SIZE, ribbon, Call<&Login::OnHide>(login)});
}

// The gift hint and the reward tile both take this, so the minutes promised and the minutes shown
// later come from one constant.
Words RewardMinutes() {
    return Key("common_minutes", Login::REWARD_ENERGY_MINUTES);
}

Object& AddGiftHint(Object& panel) {
    Object& hint = AddInset(panel, "GiftHint", {0, -222, 960, 130});
    AddText(hint, "Text", {-250, 0, 400, 100}, "login_gift", BODY);
    AddPicture(hint, "Ruby", {20, 0, 88, 88}, "icons/ruby");
    AddText(hint, "Rubies", {115, 0, 90, 70}, Login::REWARD_RUBIES, HEADING.Left());
    AddPicture(hint, "Energy", {220, 0, 92, 92}, "icons/energy_unlimited");
    AddText(hint, "Minutes", {365, 0, 180, 70}, RewardMinutes(), HEADING.Left());
    return hint;
}

}  // namespace

Login& AddLoginPromptPanel(Object& parent) {
    auto& login = AddPopup<Login>(parent, "LoginPanel");
    Object& panel = AddLoginFrame(login, "login_title", Skin::Blue);
    Animate(AddPicture(panel, "Cloud", {-330, 125, 264, 215}, "account/cloud").Owner(), Motion::BOB);
    AddText(panel, "Message", {170, 130, 620, 220}, "login_message", BODY.Sized(42).Left());
    AddButton(panel, "Social", {-247, -72, 470, 120},
              {"login_social", "account/friends", Skin::Blue, Call<&Login::OnClickLogIn>(login)});
    AddButton(panel, "Apple", {247, -72, 470, 120},
              {"login_apple", "account/id_card", Skin::Cream, Call<&Login::OnClickSignInWithAppleId>(login)})
        .label->wrap = false;
    login.guestHint = AddGiftHint(panel);
    // In this panel signinFacebookBtn is the log-out button, in the signed-in panel it is OK and
    // in the reward panel Claim, so controller code that touches the field acts on a different
    // button in each.
    login.signinFacebookBtn =
        AddButton(panel, "SignOut", SIGNED_IN_BUTTON,
                  {.text = "logout_confirm", .skin = Skin::Red, .onClick = Call<&Login::OnClickLogOut>(login)})
            .object;
    return login;
}

Login& AddSignedInPanel(Object& parent) {
    auto& login = AddPopup<Login>(parent, "SignedInPanel");
    Object& panel = AddLoginFrame(login, "login_done_title", Skin::Green);
    AddRays(panel, {0, 120, 420, 420});
    Object& cloud = AddPicture(panel, "Cloud", {0, 130}, "account/cloud").Owner();
    Animate(cloud, Motion::BOB);
    // A child of the cloud, so its place counts from the cloud and it bobs along.
    AddPicture(cloud, "Tick", {125, -70, 110, 110}, "icons/tick");
    AddText(panel, "Message", {0, -75, 960, 130}, "login_done_message");
    login.signinFacebookBtn =
        AddButton(panel, "Ok", SIGNED_IN_BUTTON, {.text = "common_ok", .onClick = Call<&Login::OnHide>(login)}).object;
    return login;
}

Login& AddLoginRewardPanel(Object& parent) {
    auto& login = AddPopup<Login>(parent, "LoginRewardPanel");
    Object& panel = AddLoginFrame(login, "login_reward_title", Skin::Gold);
    AddChef(panel, {-385, -60, 325, 450}, Chef::CHEER);
    AddRays(panel, {0, 20, 560, 560});
    AddText(panel, "Message", {0, 215, 900, 80}, "login_reward_message", HEADING.Sized(44));
    AddTile(panel, "Rubies", {-120, 25, 215, 215}, "icons/ruby_pile_2", Login::REWARD_RUBIES);
    AddTile(panel, "Energy", {120, 25, 215, 215}, "icons/energy_unlimited", RewardMinutes());
    Animate(AddPicture(panel, "Cloud", {385, -20, 240, 195}, "account/cloud").Owner(), Motion::BOB);
    AddTwinkle(panel, {0, 25, 560, 320});
    login.signinFacebookBtn = AddButton(panel, "Claim", SIGNED_IN_BUTTON,
                                        {.text = "login_claim", .onClick = Call<&Login::OnClickClaim>(login)})
                                  .object;
    Animate(*login.signinFacebookBtn, Motion::PULSE);
    return login;
}

LogOutController& AddLogOutPanel(Object& parent) {
    auto& logOut = AddPopup<LogOutController>(parent, "LogOutPanel");
    // Closing the panel counts as staying: the panel's own close and the stay button share this
    // action.
    const Action stay = Call<&LogOutController::OnClickClose>(logOut);
    AddAccountDialog(
        logOut.Owner(), {"logout_title", Skin::Blue, "account/door", "logout_message", stay},
        {{.text = "logout_confirm", .skin = Skin::Red, .onClick = Call<&LogOutController::OnClickLogOut>(logOut)},
         {.text = "logout_stay", .onClick = stay}});
    return logOut;
}

ClearAllDataController& AddDeleteAccountPanel(Object& parent) {
    auto& erase = AddPopup<ClearAllDataController>(parent, "DeleteAccountPanel");
    erase.noInternetPanel = AddInternetWarningPanel;
    const Action keep = Call<&ClearAllDataController::OnClickNo>(erase);
    // The message label is kept so that the controller can change the wording; CLOUD_AND_DEVICE is
    // what it says at first.
    erase.message = AddAccountDialog(
        erase.Owner(), {"delete_title", Skin::Red, "account/cloud_sad", ClearAllDataController::CLOUD_AND_DEVICE, keep},
        {{.text = "delete_confirm", .skin = Skin::Red, .onClick = Call<&ClearAllDataController::OnClickYes>(erase)},
         {.text = "delete_keep", .onClick = keep}});
    return erase;
}

}  // namespace sizzlyn
