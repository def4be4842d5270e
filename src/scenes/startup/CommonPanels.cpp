/*
 * Builds the popup that asks before quitting and two notices about a missing connection. The quit
 * panel splits into a controller on a screen that stays on and a backdrop that it switches. The
 * notices share one template and differ only in controller type and message. In both kinds, the
 * panel's own close button and the dismissing button below run the same action.
 */
#include "scenes/startup/CommonPanels.h"

#include <utility>

#include "scenes/kit/Kit.h"

namespace sizzlyn {
namespace {

using namespace Kit;

// `Notice` must derive from NoticePanel, whose OnClickClose is bound to it.
template <class Notice>
Notice& AddOfflineNotice(Object& parent, std::string name, const Words& message) {
    auto& notice = AddPopup<Notice>(parent, std::move(name));
    const Action close = Call<&NoticePanel::OnClickClose>(notice);

    Object& panel = AddPanel(
        notice.Owner(), {.title = "no_internet_title", .size = {960, 720}, .ribbon = Skin::Blue, .onClose = close});
    Object& well = AddInset(panel, "Well", {0, 55, 820, 380});
    Animate(AddPicture(well, "Icon", {0, 80, 190, 190}, "icons/no_wifi").Owner(), Motion::WIGGLE);
    AddText(well, "Message", {0, -95, 750, 150}, message);
    AddButton(panel, "Ok", {0, -230}, {.text = "common_ok", .onClick = close});
    return notice;
}

}  // namespace

QuitPanelController& AddQuitPanel(Object& parent) {
    auto& quit = AddScreen(parent, "QuitPanel").Add<QuitPanelController>();
    const Action stay = Call<&QuitPanelController::OnHide>(quit);

    Object& backdrop = AddPopupRoot(quit.Owner(), "Backdrop");
    // Only the backdrop is switched off. The controller's object stays on, so the controller
    // remains active while the panel is hidden.
    backdrop.SetActive(false);
    quit.backdround = backdrop;
    quit.animator = backdrop.Get<Animator>();

    Object& panel = AddPanel(backdrop, {.title = "quit_game_title", .size = {1120, 660}, .onClose = stay});
    AddChef(panel, {-340, -25, 350, 485}, Chef::SAD);
    // The well spans -160 to 490 across. The two buttons below it, 310 wide at -4 and 334, span
    // -159 to 489 and so line up with it.
    AddText(AddInset(panel, "Well", {165, 70, 650, 270}), "Message", Place::Inside(30), "quit_game_message", HEADING);
    AddButton(
        panel, "Quit", {-4, -175, 310, 120},
        {.text = "quit_game_confirm", .skin = Skin::Red, .onClick = Call<&QuitPanelController::OnClickQuit>(quit)});
    AddButton(panel, "Stay", {334, -175, 310, 120}, {.text = "quit_game_stay", .onClick = stay});
    return quit;
}

NoInternetPanel& AddNoInternetPanel(Object& parent) {
    return AddOfflineNotice<NoInternetPanel>(parent, "NoInternetPanel", "no_internet_sign_in");
}

InternetWaringPanel& AddInternetWarningPanel(Object& parent) {
    return AddOfflineNotice<InternetWaringPanel>(parent, "InternetWarningPanel", "no_internet_warning");
}

}  // namespace sizzlyn
