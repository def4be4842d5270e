#include "scenes/account/AccountManagers.h"

#include <utility>

#include "engine/widgets/Toggle.h"
#include "foundation/online/APIController.h"
#include "foundation/online/DatabaseController.h"
#include "foundation/online/account/AccountAlert.h"
#include "foundation/online/account/AppleSignInController.h"
#include "foundation/online/login/StandInSignInDialog.h"
#include "foundation/ui/ButtonClickAudio.h"
#include "foundation/ui/panels/NoticePanel.h"
#include "scenes/GameSettings.h"
#include "scenes/account/AccountDialog.h"
#include "scenes/kit/Kit.h"

namespace sizzlyn {
namespace {

using namespace Kit;

// The overlay covers the popup that began the sign-in, and the stand-in's dialog covers the overlay.
constexpr int OVERLAY_LAYER = Layer::EFFECT + 1;
constexpr int STAND_IN_LAYER = OVERLAY_LAYER + 1;

constexpr std::size_t LONGEST_PROFILE_NAME = 24;

// Handles to the parts of one card, so that AddAccountAlert can connect them to the alert after
// the card is built.
struct SaveCard {
    Ref<Toggle> toggle;
    Ref<Label> title;
    Ref<Label> gold;
    Ref<Label> ruby;
};

SaveCard AddSaveCard(Object& panel, std::string name, float x, const Words& title, std::string_view picture) {
    Object& card = AddCard(panel, std::move(name), {x, 10, 600, 400});
    auto& toggle = card.Add<Toggle>();
    card.Add<ButtonClickAudio>().isNotScale = true;

    Object& chosen = AddCard(card, "Chosen", Anchors::FILL, "ui/card_green");
    AddPicture(card, "Picture", {-150, -30, 252, 205}, picture);
    AddPicture(chosen, "Tick", {Anchors::TOP_RIGHT, -24, -20, 120, 120}, "icons/tick");
    // Looks the tick up by the name it was just given; the result is dereferenced at once, so the
    // two names have to match.
    Animate(*chosen.FindChild("Tick"), Motion::POP_IN);
    // The whole green card is the check mark, and the tick is its child, so both show and hide
    // together.
    toggle.checkMark = chosen;

    return {toggle, AddText(card, "Title", {0, 135, 480, 70}, title, HEADING),
            AddCounter(card, "Gold", {135, 20, 270, 84}, {0, "icons/coin"}).label,
            AddCounter(card, "Ruby", {135, -90, 270, 84}, {0, "icons/ruby"}).label};
}

// Builds the choice between the save on the device and the one in the cloud. The device comes
// first in toogles, and the alert receives both cards' gold and ruby counters but only the cloud
// card's title.
AccountAlert& AddAccountAlert(Object& parent) {
    auto& alert = AddPopup<AccountAlert>(parent, "AccountAlert");
    Object& panel = AddPanel(
        alert.Owner(), {"account_choice_title", {1400, 840}, Skin::Blue, Call<&AccountAlert::OnClickClose>(alert)});
    AddText(panel, "Message", {0, 270, 1240, 90}, "account_choice_message");

    const SaveCard local = AddSaveCard(panel, "LocalSave", -320, "account_progress_device", "account/phone");
    const SaveCard remote = AddSaveCard(panel, "CloudSave", 320, "account_progress_cloud", "account/cloud");
    alert.localGold = local.gold;
    alert.localRuby = local.ruby;
    alert.remoteGold = remote.gold;
    alert.remoteRuby = remote.ruby;
    alert.remoteTitle = remote.title;
    alert.toogles = {local.toggle, remote.toggle};
    // Both toggles join one group, which makes the two saves alternatives, and both report to the
    // same handler.
    auto& choice = panel.Add<ToggleGroup>();
    for (const Ref<Toggle>& toggle : alert.toogles) {
        toggle->group = choice;
        toggle->onValueChanged.Bind<&AccountAlert::OnClickToggle>(alert);
    }

    alert.continueBtn = AddButton(panel, "Continue", {0, -290, 420, 120},
                                  {.text = "account_continue", .onClick = Call<&AccountAlert::OnClickContinue>(alert)})
                            .button;
    Animate(alert.continueBtn->Owner(), Motion::PULSE);
    return alert;
}

StandInSignInDialog& AddStandInDialog(Object& parent) {
    using Dialog = StandInSignInDialog;
    auto& dialog = AddPopup<Dialog>(parent, "StandInSignInDialog");
    dialog.Owner().layer = STAND_IN_LAYER;
    // One action serves the panel's own close and the Cancel button, so both ways out end in
    // OnClickCancel.
    const Action cancel = Call<&Dialog::OnClickCancel>(dialog);
    Object& panel = AddPanel(dialog.Owner(), {"login_social", {1060, 720}, Skin::Purple, cancel});
    dialog.title = TitleOf(panel);

    Object& mark = AddCard(panel, "Mark", {0, 205, 560, 100}, "ui/card_gold");
    AddPicture(mark, "Icon", {-210, 4, 68, 68}, "icons/warning");
    AddText(mark, "Text", {40, 4, 410, 70}, "stand_in_mark", HEADING.Sized(42));
    AddText(panel, "Message", {0, 70, 900, 140}, "stand_in_message", BODY.Sized(34));
    dialog.profileName =
        AddTextField(panel, "ProfileName", {0, -70, 780, 104}, {"stand_in_placeholder", LONGEST_PROFILE_NAME});
    AddButton(panel, "Cancel", {-205, -230, 370, 120},
              {.text = "common_cancel", .skin = Skin::Blue, .onClick = cancel});
    dialog.signInBtn = AddButton(panel, "SignIn", {205, -230, 370, 120},
                                 {.text = "stand_in_sign_in", .onClick = Call<&Dialog::OnClickSignIn>(dialog)})
                           .button;
    return dialog;
}

Object& AddLoadingOverlay(Object& parent) {
    Object& overlay = AddPopupRoot(parent, "LoadingOverlay");
    overlay.layer = OVERLAY_LAYER;
    // Given a size alone, the panel has no title and no close action, so the player gets no button
    // here to dismiss it.
    Object& panel = AddPanel(overlay, {.size = {600, 640}});
    Animate(AddPicture(panel, "Cloud", {0, 125}, "account/cloud").Owner(), Motion::BOB);
    AddSpinner(panel, {0, -85});
    AddText(panel, "Text", {0, -205, 480, 80}, "account_connecting", HEADING);
    return overlay;
}

// Returns a builder rather than a notice. The builder keeps its own copies of the name and the
// content, because it is called after the arguments are gone and can be called more than once.
Template<> Notice(std::string name, AccountDialog content) {
    return [name = std::move(name), content = std::move(content)](Object& parent) -> Object& {
        auto& notice = AddPopup<NoticePanel>(parent, name);
        // A fresh copy for each call: onClose has to be bound to the notice built in this call,
        // and the captured content is const inside the lambda.
        AccountDialog dialog = content;
        dialog.onClose = Call<&NoticePanel::OnClickClose>(notice);
        AddAccountDialog(notice.Owner(), dialog, {{.text = "common_ok", .onClick = dialog.onClose}});
        return notice.Owner();
    };
}

}  // namespace

void AddAccountManagers(Object& parent, const GameSettings& settings) {
    auto& api = parent.AddChild("APIController").Add<APIController>();
    api.productionDomain = settings.backEnd.hosts.analytics;
    api.developmentDomain = settings.backEnd.hosts.development;

    Object& account = parent.AddChild("DatabaseController");
    account.Add<AppleSignInController>();
    account.Add<StandInSignInPresenter>().dialogTemplate = AddStandInDialog;
    auto& database = account.Add<DatabaseController>();
    database.accountAlert = AddAccountAlert;
    database.loadingOverlay = AddLoadingOverlay;
    // The braces give title, ribbon, picture and message in that order; onClose stays unset
    // because Notice fills it in.
    database.restoreOverlay =
        Notice("RestoreOverlay", {"restore_title", Skin::Green, "account/cloud", "restore_message"});
    database.restoreFailOverlay = Notice(
        "RestoreFailOverlay", {"restore_failed_title", Skin::Red, "account/cloud_sad", "restore_failed_message"});
    database.removeAdsSuccessOverlay =
        Notice("RemoveAdsOverlay", {"no_ads_title", Skin::Green, "account/no_ads", "no_ads_message"});
    database.deleteFailOverlay =
        Notice("DeleteFailOverlay", {"delete_failed_title", Skin::Red, "account/cloud_sad", "delete_failed_message"});
}

}  // namespace sizzlyn
