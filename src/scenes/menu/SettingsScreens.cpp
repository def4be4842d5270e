/*
 * Builds the settings popup and the popups reached from it, along with the subscription popup, and
 * binds their controls to the controllers. Settings, languages and rating are made once, hidden,
 * by AddResidentPopup. Feedback and gift code are handed over as templates and made when asked
 * for. The functions here only lay things out and fill in the controllers' fields; what a tap does
 * is up to the bound handler. Most sizes are worked out from the number of rows or buttons, so
 * adding one usually means changing its container too.
 */
#include "scenes/menu/SettingsScreens.h"

#include <string>
#include <utility>

#include "engine/text/Language.h"
#include "foundation/online/analytics/EnableVersionApp.h"
#include "foundation/ui/ButtonClickAudio.h"
#include "menus/settings/GiftCodePanelController.h"
#include "menus/settings/LanguagesPanel.h"
#include "menus/settings/RateUsController.h"
#include "menus/settings/SettingPanelController.h"
#include "menus/settings/SubcribePanelController.h"
#include "progression/levels/LevelListScroll.h"
#include "scenes/account/AccountPanels.h"
#include "scenes/kit/Kit.h"
#include "scenes/startup/CommonPanels.h"

namespace sizzlyn {
namespace {

using namespace Kit;
using Settings = SettingPanelController;

constexpr Vec2 ENTRY_SIZE{400, 108};

/// The controller, and its hidden popup's frame.
template <class Controller>
std::pair<Controller&, Object&> AddResidentPopup(Object& canvas, std::string name, PanelOptions options) {
    // The controller goes on the screen object and the hidden popup is its child, so hiding the
    // popup does not switch off the controller's object. A Controller needs `panel`, `animator`
    // and `OnHide`. An `onClose` given in the options is overwritten, since closing has to go
    // through the controller.
    auto& controller = AddScreen(canvas, std::move(name)).Add<Controller>();
    Object& popup = AddPopupRoot(controller.Owner(), "Popup");
    popup.SetActive(false);
    controller.panel = popup;
    controller.animator = popup.Get<Animator>();
    options.onClose = Call<&Controller::OnHide>(controller);
    return {controller, AddPanel(popup, options)};
}

// The list must already have its ToggleGroup, which the toggle joins here so that the languages
// form one choice.
Toggle& AddLanguage(Object& list, const Language& language) {
    Object& face = AddCard(list, std::string(language.name), {0, 0, 340, 200});
    auto& toggle = face.Add<Toggle>();
    face.Add<ButtonClickAudio>();
    toggle.group = list.Get<ToggleGroup>();
    // Fills the whole card, so it is added before the disc and the name, which would otherwise be
    // covered when the language is chosen.
    toggle.checkMark = AddCard(face, "Chosen", Anchors::FILL, "ui/card_green");
    AddPicture(*toggle.checkMark, "Tick", {Anchors::TOP_RIGHT, -52, -50, 64, 64}, "icons/tick");
    AddText(AddPicture(face, "Disc", {0, 40, 90, 90}, "ui/round_blue").Owner(), "Code", {0, 3}, Plain(language.code),
            OUTLINED.Sized(30));
    AddText(face, "Name", {0, -44, 310, 64}, Plain(language.nativeName), HEADING.Sized(42));
    return toggle;
}

/// The handlers come in the order of the toggles.
template <auto... Handlers>
void BindToggles(LanguagesPanel& chooser) {
    // Catches a handler too many or too few, but not two in the wrong order: that compiles, and a
    // tap then picks another language. The toggles must all have been added by now, because the
    // fold below walks through them from the first, giving the first handler to the first toggle
    // and so on.
    static_assert(sizeof...(Handlers) == LANGUAGES.size());
    auto toggle = chooser.toggles.begin();
    ((*toggle++)->onValueChanged.Bind<Handlers>(chooser), ...);
}

LanguagesPanel& AddLanguages(Object& canvas) {
    using L = LanguagesPanel;
    // The pair is copied but holds references, so both names stand for the objects in the scene
    // and the controller can be returned from here.
    auto [chooser, panel] = AddResidentPopup<L>(
        canvas, "Languages", {.title = "settings_language", .size = {1220, 890}, .ribbon = Skin::Blue});

    // Four rows of cards 200 high, three gaps of 14 and 20 at either end make 882. The list is
    // made shorter than that by SCROLL_RANGE, apart from its frame, so the content sticks out by
    // just the distance it may scroll. Twelve languages in three columns fill the four rows; a
    // thirteenth starts a fifth row and needs a new sum.
    constexpr int LIST_HEIGHT = 4 * 200 + 3 * 14 + 2 * 20, FRAME = 12;
    ScrollView& list = AddScrollList(panel, "List", {0, -24, 1100, LIST_HEIGHT - L::SCROLL_RANGE + FRAME},
                                     {.columns = 3, .spacing = 14});
    // Comes before the loop, since each language looks the group up on the list.
    list.content->Add<ToggleGroup>();
    for (const Language& language : LANGUAGES) chooser.toggles.emplace_back(AddLanguage(*list.content, language));
    BindToggles<&L::OnClickEnglishToggle, &L::OnClickFrenchToggle, &L::OnClickIndonesiaToggle, &L::OnClickDeutschToggle,
                &L::OnClickEspanolToggle, &L::OnClickItalianToggle, &L::OnClickChineseToggle, &L::OnClickKoreanToggle,
                &L::OnClickJapaneseToggle, &L::OnClickRussiaToggle, &L::OnClickPortugalToggle,
                &L::OnClickVietNamToggle>(chooser);

    chooser.scroll = list.Owner().Add<LevelListScroll>();
    chooser.scroll->view = list;
    return chooser;
}

FeedbackController& AddFeedback(Object& parent, const std::string& address) {
    auto& feedback = AddPopup<FeedbackController>(parent, "Feedback");
    feedback.emailAddress = address;
    Object& panel = AddPanel(feedback.Owner(), {.title = "feedback_title",
                                                .size = {1120, 660},
                                                .ribbon = Skin::Blue,
                                                .onClose = Call<&FeedbackController::OnHide>(feedback)});
    AddChef(panel, {-340, -25, 350, 485}, Chef::SAD);
    AddText(AddInset(panel, "Well", {165, 70, 650, 270}), "Message", Place::Inside(30), "feedback_message",
            HEADING.Sized(40));
    AddButton(panel, "Send", {165, -175, 480, 120},
              {.text = "feedback_send",
               .icon = "icons/mail",
               .onClick = Call<&FeedbackController::OnClickSendEmail>(feedback)});
    return feedback;
}

RateUsController& AddRateUs(Object& canvas, const SupportLinks& links) {
    auto [rate, panel] = AddResidentPopup<RateUsController>(
        canvas, "RateUs", {.title = "rate_title", .size = {1240, 700}, .ribbon = Skin::Gold});
    rate.storeUrl = links.storeUrl;
    // Runs long after AddRateUs has returned, so it captures the address and not `links`. The
    // `auto&` makes it return the controller in the scene instead of a copy.
    rate.feedBackPanel = [address = links.feedbackEmail](Object & parent) -> auto& {
        return AddFeedback(parent, address);
    };

    AddChef(panel, {-390, -25, 370, 512}, Chef::CHEER);
    Object& well = AddInset(panel, "Well", {185, 65, 730, 340});
    AddText(well, "Message", {0, 85, 680, 130}, "rate_message", HEADING.Sized(40));
    // The middles are 134 apart and the stars 124 wide, which leaves 10 between them. Star 1
    // stands at -268, star 3 at 0 and star 5 at 268, so the row is centred only for a best rating
    // of 5.
    for (int star = 1; star <= RateUsController::BEST_RATING; ++star) {
        Object& empty =
            AddPicture(well, "Star" + std::to_string(star), {(star - 3) * 134, -70, 124, 124}, "icons/star_empty")
                .Owner();
        MakeTappable(empty, Call<&RateUsController::OnClickStar>(rate, star), Sounds::HEART);
        // The lit star is a child that covers the empty one, which takes the taps. Star n is at
        // index n - 1 in `stars`.
        rate.stars.emplace_back(AddPicture(empty, "Lit", Anchors::FILL, "icons/star").Owner());
        Animate(*rate.stars.back(), Motion::POP_IN);
    }

    Object& row = AddRow(panel, "Buttons", {185, -205, 730, 120});
    AddButton(row, "Later", {},
              {.text = "rate_later", .skin = Skin::Blue, .onClick = Call<&RateUsController::OnClickLater>(rate)});
    rate.continueBtn = AddButton(row, "Continue", {},
                                 {.text = "keys_continue", .onClick = Call<&RateUsController::OnClickContinue>(rate)})
                           .object;
    Animate(*rate.continueBtn, Motion::POP_IN);
    return rate;
}

GiftCodePanelController& AddGiftCode(Object& parent) {
    using Gift = GiftCodePanelController;
    auto& gift = AddPopup<Gift>(parent, "GiftCode");
    Object& panel = AddPanel(gift.Owner(), {.title = "settings_gift_code",
                                            .size = {1000, 720},
                                            .ribbon = Skin::Purple,
                                            .onClose = Call<&Gift::OnClickClose>(gift)});

    // The form and the failure message share the panel's middle and are two groups, so that each
    // can be shown or hidden as a whole. The popup opens with the form, as the failure starts out
    // inactive.
    Object& form = AddGroup(panel, "Form");
    gift.sendGiftCodePanel = form;
    Object& well = AddInset(form, "Well", {0, 125, 860, 240});
    AddRays(well, {-290, 0, 236, 236}, Palette::WHITE);
    Animate(AddPicture(well, "Icon", {-290, 0, 170, 170}, "icons/gift").Owner(), Motion::WIGGLE);
    AddText(well, "Message", {120, 0, 540, 200}, "gift_code_message", BODY.Left());
    gift.giftCodeInput =
        AddTextField(form, "Code", {0, -72, 860, 100}, {.placeholder = "gift_code_placeholder", .maxLength = 40});
    // Submitting from the keyboard does the same as the Redeem button. The handler takes no text,
    // so the lambda drops it.
    gift.giftCodeInput->onSubmit.Connect(gift, [&gift](const std::string&) { gift.OnClickRewardBtn(); });
    AddButton(form, "Redeem", {0, -228, 400, 120},
              {.text = "gift_code_redeem", .onClick = Call<&Gift::OnClickRewardBtn>(gift)});

    Object& failure = AddGroup(panel, "Failure");
    gift.sendFailurePanel = failure;
    failure.SetActive(false);
    Animate(failure, Motion::FADE_IN);
    AddChef(failure, {-290, -25, 340, 470}, Chef::SAD);
    gift.failureText = AddText(AddInset(failure, "Well", {160, 70, 540, 330}), "Message", Place::Inside(28), Plain(""),
                               HEADING.Sized(42));
    AddButton(failure, "Retry", {160, -205, 400, 120},
              {.text = "gift_code_retry", .skin = Skin::Blue, .onClick = Call<&Gift::OnClickRetryBtn>(gift)});
    return gift;
}

/// A line of the settings, whose control goes at its right end.
Object& AddSetting(Object& column, std::string name, std::string_view icon, const Words& caption) {
    Object& row = AddInset(column, std::move(name), {0, 0, 700, 132});
    Object& disc = AddPicture(row, "Disc", {Anchors::LEFT, 72, 0, 96, 96}, "ui/round_gold").Owner();
    AddPicture(disc, "Icon", {0, 3, 62, 62}, icon);
    // Leaves 138 on the left, past the disc, which ends at 72 + 48 = 120, and 236 on the right for
    // the control. Of a row 700 wide, 326 remain for the words. The widest control, the language
    // button, reaches 124 + 95 = 219 from the right edge.
    AddText(row, "Caption", Place::Inside(138, 10, 236, 10), caption, HEADING.Sized(42).Left());
    return row;
}

void AddPreferences(Settings& settings, Object& panel) {
    const Place control(Anchors::RIGHT, -124, 0);
    // Exactly as high as its four lines: 4 * 132 + 3 * 16 = 576. Another line needs a higher
    // column.
    Object& column = AddColumn(panel, "Preferences", {-420, 22, 700, 576}, 16);
    const auto addSwitch = [&](std::string name, std::string_view icon, const Words& caption,
                               Action change) -> Toggle& {
        Toggle& toggle = AddToggle(AddSetting(column, std::move(name), icon, caption), "Switch", control);
        toggle.Bind(std::move(change));
        return toggle;
    };
    settings.musicSwitch = addSwitch("Music", "icons/music", "settings_music", Call<&Settings::ChangeMusic>(settings));
    settings.sfxSwitch = addSwitch("Sound", "icons/sound", "settings_sound", Call<&Settings::ChangeSfx>(settings));
    settings.vibrationSwitch =
        addSwitch("Vibration", "icons/vibration", "settings_vibration", Call<&Settings::ChangeVibration>(settings));
    // The place has no size of its own, which suits the switches; OrSized gives one for the
    // button. Its label is kept because the controller fills in the language.
    settings.textLanguage =
        AddButton(AddSetting(column, "Language", "icons/globe", "settings_language"), "Choose",
                  control.OrSized({190, 96}),
                  {.text = Plain(""), .skin = Skin::Blue, .onClick = Call<&Settings::OnClickLanguageBtn>(settings)})
            .label;
}

Object& AddEntry(Object& parent, std::string name, const ButtonOptions& options) {
    return *AddButton(parent, std::move(name), {Vec2(0), ENTRY_SIZE}, options).object;
}

void AddAccount(Settings& settings, Object& panel) {
    Object& well = AddInset(panel, "Account", {365, 166, 830, 288});
    // The two groups, this one and SignedIn, lie in the same place, so only one of them should be
    // active at a time.
    settings.BtnFBLogin = AddGroup(well, "Guest");
    AddText(*settings.BtnFBLogin, "Message", {0, 68, 780, 110}, "settings_guest", BODY.Sized(34));
    AddButton(*settings.BtnFBLogin, "SignIn", {-200, -62, 380, 108},
              {.text = "settings_sign_in", .onClick = Call<&Settings::OnLoginClick>(settings)});
    AddButton(*settings.BtnFBLogin, "SaveProgress", {200, -62, 380, 108},
              {.text = "settings_save_progress",
               .skin = Skin::Blue,
               .onClick = Call<&Settings::OnClickSaveProcess>(settings)});

    settings.BtnFBLogged = AddGroup(well, "SignedIn");
    // The tick and the clock share one spot and stand for two states of the account, so they too
    // take turns.
    settings.confirmedIcon = AddPicture(*settings.BtnFBLogged, "Tick", {-335, 68, 80, 80}, "icons/tick").Owner();
    settings.unconfirmedIcon = AddPicture(*settings.BtnFBLogged, "Clock", {-335, 68, 80, 80}, "icons/clock").Owner();
    settings.signedInMessage =
        AddText(*settings.BtnFBLogged, "Message", {55, 68, 670, 110}, Settings::SIGNED_IN, BODY.Sized(34).Left());
    AddButton(*settings.BtnFBLogged, "SignOut", {-200, -62, 380, 108},
              {.text = "settings_sign_out", .skin = Skin::Blue, .onClick = Call<&Settings::OnClickLogOut>(settings)});
    // Belongs to the well and not to the SignedIn group, so switching that group does not switch
    // this button; it has to be shown and hidden by itself. It lies exactly where SaveProgress is
    // in the guest group, and the two must not be visible together.
    settings.deleteAccountBtn =
        AddButton(
            well, "Delete", {200, -62, 380, 108},
            {.text = "settings_delete_account", .skin = Skin::Red, .onClick = Call<&Settings::OnClickDelete>(settings)})
            .object;

    // Only the templates are stored here; nothing is made until the controller needs one of these
    // panels.
    settings.saveProcessPanelPrefab = AddLoginPromptPanel;
    settings.deleteAccountPanel = AddDeleteAccountPanel;
    settings.noInternetPanel = AddNoInternetPanel;
}

void AddSupport(Settings& settings, Object& panel) {
    // Two columns of ENTRY_SIZE take 2 * 400 + 24 = 824 of the 830, and two rows 2 * 108 + 22 =
    // 238 of the 260. The grid is full with its four entries.
    Object& grid = AddGrid(panel, "Support", {365, -132, 830, 260}, 2, {24, 22});
    AddEntry(grid, "RateUs",
             {.text = "rate_title",
              .icon = "icons/star",
              .skin = Skin::Cream,
              .onClick = Call<&Settings::OnClickRateUs>(settings)});
    AddEntry(grid, "Contact",
             {.text = "settings_contact",
              .icon = "icons/mail",
              .skin = Skin::Cream,
              .onClick = Call<&Settings::OnClickContactUs>(settings)});
    AddEntry(grid, "Privacy",
             {.text = "settings_privacy",
              .icon = "icons/info",
              .skin = Skin::Cream,
              .onClick = Call<&Settings::OnClickPolicy>(settings)});
    // The one entry the controller keeps hold of, so it can be changed on its own.
    settings.GiftCode = AddEntry(grid, "GiftCode",
                                 {.text = "settings_gift_code",
                                  .icon = "icons/gift",
                                  .skin = Skin::Cream,
                                  .onClick = Call<&Settings::OnClickGiftCodeBtn>(settings)});
    settings.GiftCodePanel = AddGiftCode;

    Object& footer = AddRow(panel, "Footer", {0, -326, 1500, 84});
    AddText(footer, "Version", {0, 0, 320, 50}, Plain(""), SMALL).Owner().Add<EnableVersionApp>();
    settings.newVersionNotification = AddButton(footer, "NewVersion", {0, 0, 460, 84},
                                                {.text = "settings_new_version",
                                                 .icon = "icons/upgrade",
                                                 .skin = Skin::Gold,
                                                 .onClick = Call<&Settings::OnClickNewVersion>(settings)})
                                          .object;
}

void AddTesterTools(Settings& settings, Object& panel) {
    // Hangs below the panel: 48 under its bottom edge and 90 high, it begins 3 outside the frame.
    // Five buttons, two fields and the gaps take 5 * 230 + 2 * 220 + 6 * 12 = 1662 of the 1700.
    // TestGroup stands for the row as a whole, so one switch covers all the tools.
    Object& row = AddRow(panel, "Testers", {Anchors::BOTTOM, 0, -48, 1700, 90}, 12);
    settings.TestGroup = row;
    // The caption doubles as the object's name and is shown as it is, not looked up as a key like
    // the other texts.
    const auto addTool = [&](std::string_view caption, Action action) {
        AddButton(row, std::string(caption), {0, 0, 230, 90},
                  {.text = Plain(caption), .skin = Skin::Purple, .onClick = std::move(action)});
    };
    addTool("+200", Call<&Settings::CheatRuby1>(settings));
    addTool("-200", Call<&Settings::RemoveRuby>(settings));
    addTool("Sale", Call<&Settings::ResetFlashSale>(settings));
    addTool("Wipe", Call<&Settings::OnClickClearAllData>(settings));
    settings.ChapterInf = AddTextField(row, "Chapter", {0, 0, 220, 90}, {.placeholder = Plain("Chapter")});
    settings.LevelInf = AddTextField(row, "Level", {0, 0, 220, 90}, {.placeholder = Plain("Level")});
    addTool("Go", Call<&Settings::PlayAnyLevel>(settings));
}

}  // namespace

SettingPanelController& AddSettings(Object& canvas, const SupportLinks& links) {
    auto [settings, panel] = AddResidentPopup<Settings>(
        canvas, "Settings", {.title = "settings_title", .size = {1680, 830}, .ribbon = Skin::Blue});
    settings.links = links;
    AddPreferences(settings, panel);
    AddAccount(settings, panel);
    AddSupport(settings, panel);
    AddTesterTools(settings, panel);
    // These two hang on the canvas beside the settings and not inside their popup, so closing the
    // settings does not take them along.
    settings.languagePanel = AddLanguages(canvas);
    settings.rateUs = AddRateUs(canvas, links);
    return settings;
}

SubcribePanelController& AddSubscriptionPanel(Object& parent, const SupportLinks& links) {
    using Panel = SubcribePanelController;
    auto& subscription = AddPopup<Panel>(parent, "Subscription");
    subscription.subUrl = links.subscriptionUrl;
    subscription.policyUrl = links.subscriptionPolicyUrl;

    Object& panel = AddPanel(subscription.Owner(), {.title = "subscription_title",
                                                    .size = {1160, 780},
                                                    .ribbon = Skin::Purple,
                                                    .onClose = Call<&Panel::OnHide>(subscription)});
    Object& well = AddInset(panel, "Well", {0, 115, 1020, 320});
    AddPicture(well, "Icon", {-385, 0, 180, 180}, "icons/calendar");
    AddText(well, "Terms", {105, 0, 740, 290}, "subscription_terms", BODY.Sized(34).Left());
    // The box reports each change to the controller, which also holds the button that opens the
    // link and so can tie the one to the other.
    AddCheckbox(panel, "Consent", {0, -115, 1000, 96}, "subscription_consent")
        .onValueChanged.Bind<&Panel::OnClickConfirm>(subscription);
    AddButton(panel, "Privacy", {-260, -260, 480, 120},
              {.text = "settings_privacy", .skin = Skin::Blue, .onClick = Call<&Panel::OnClickPolicy>(subscription)});
    subscription.openLinkBtn =
        AddButton(panel, "Open", {260, -260, 480, 120},
                  {.text = "subscription_open", .onClick = Call<&Panel::OnClickSubcribeLink>(subscription)})
            .button;
    return subscription;
}

}  // namespace sizzlyn
