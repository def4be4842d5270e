/*
 * Walks through the settings popup and the pages it leads to: sound, language, account, rating,
 * mail, gift codes and subscription. Taps go to paths on screen and are followed by half a second
 * for popups to settle. The results are read from the preferences, the login type, the wallet and
 * the simulated device's list of opened links.
 */
#include <gtest/gtest.h>

#include "engine/Host.h"
#include "engine/text/Localization.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/TextField.h"
#include "engine/widgets/Toggle.h"
#include "foundation/data/LoginType.h"
#include "foundation/ui/AudioController.h"
#include "menus/settings/GiftCodePanelController.h"
#include "menus/settings/RateUsController.h"
#include "menus/settings/SettingPanelController.h"
#include "menus/settings/SubcribePanelController.h"
#include "scenes/menu/SettingsScreens.h"
#include "tests/support/Journey.h"
#include "tools/driver/MenuStaging.h"

namespace sizzlyn {
namespace {

class SettingsJourney : public Journey {
protected:
    SettingsJourney() { EnterQuietMenu(game); }

    static SettingPanelController& Settings() { return *Find<SettingPanelController>(); }
    const std::vector<std::string>& OpenedUrls() const { return game.Simulation().device.openedUrls; }

    void Open() {
        Settings().OnShow();
        game.Advance(0.5);
    }

    void Tap(std::string_view path) {
        game.TapPath(path);
        game.Advance(0.5);
    }

    GiftCodePanelController& OpenGiftCode() {
        // The gift code entry is missing for a new player, as the first test checks, so the keys
        // have to be won before the settings open.
        WinKeysUpTo(15);
        Open();
        Tap("Support/GiftCode");
        return *Find<GiftCodePanelController>();
    }
};

TEST_F(SettingsJourney, SwitchesAndLanguageTakeEffectAtOnce) {
    Open();
    EXPECT_EQ(game.Look().AtPath("Support/GiftCode"), nullptr);
    EXPECT_EQ(game.Look().AtPath("Testers"), nullptr);
    EXPECT_NE(game.Look().WithText("Ver " + Host().device->AppVersion() + "f1"), nullptr);

    Tap("Music/Switch");
    EXPECT_FALSE(AudioController::instance->Music());
    EXPECT_FALSE(Settings().musicSwitch->IsOn());
    // Switching the music off must leave the sound effects alone.
    EXPECT_TRUE(AudioController::instance->SFX());

    Tap("Language/Choose");
    Tap("Japanese");
    // The choice has to arrive in three places: the stored preference, the running localization
    // and the label in the settings.
    EXPECT_EQ(Prefs().GetString(Localization::LANGUAGE_CODE_KEY), "JP");
    EXPECT_EQ(Localization::Get().CurrentLanguage().code, "JP");
    EXPECT_EQ(Settings().textLanguage->PlainText(), "JP");
}

TEST_F(SettingsJourney, APanelThatStaysOpenSpeaksTheNewLanguageAtOnce) {
    WinKeysUpTo(5);
    OpenFirstRestaurant(game, MenuTab::LEVELS, 5);
    // Reads the label afresh on each call, because its text is expected to change while the panel
    // stays open.
    const auto goals = [this] { return game.Look().AtPath("LevelTab/Card/Goals/Description")->text->shown; };
    EXPECT_EQ(goals(), "Earn 60 coins\nDon't let anyone leave hungry");

    // The settings open over the panel, which speaks the new language once it is in front again.
    for (const std::string_view language : {"German", "English"}) {
        Open();
        Tap("Language/Choose");
        Tap(language);
        // Closes the language list first and the settings after it, so the restaurant panel comes
        // to the front again before its text is read.
        Tap("Languages/Popup/Panel/Close");
        Tap("Settings/Popup/Panel/Close");
        if (language == "German") EXPECT_EQ(goals(), "Verdiene 60 Münzen\nLass niemanden hungrig gehen");
    }
    EXPECT_EQ(goals(), "Earn 60 coins\nDon't let anyone leave hungry");
}

TEST_F(SettingsJourney, APlayerWhoIsSignedInCanThinkBetterOfDeletingAndSignOut) {
    SetLoginType(LoginType::SignedIn);
    Open();
    Tap("Account/Delete");
    game.TapAction("ClearAllDataController::OnClickNo");
    EXPECT_EQ(GetLoginType(), LoginType::SignedIn);

    const Ref<SettingPanelController> old = Settings();
    Tap("SignOut");
    // Signing out loads the menu again under the same name. Waiting for the old settings to die
    // first keeps the wait for the scene from ending on the old menu.
    ASSERT_TRUE(game.AdvanceUntil([&] { return !old; }));
    game.WaitForScene(SceneNames::MAIN_MENU);
    game.Advance(2);
    Open();
    EXPECT_EQ(GetLoginType(), LoginType::Guest);
    EXPECT_TRUE(game.Look().TappableAt("Guest/SignIn"));
}

TEST_F(SettingsJourney, FewStarsLeadToFeedbackAndFiveToTheStoreAndToSilence) {
    RateUsController& rateUs = *Find<RateUsController>();
    rateUs.Spawn(false);
    Tap("Star3");
    Tap("Buttons/Continue");
    ASSERT_NE(Find<FeedbackController>(), nullptr);
    // A stack of one shows that the feedback page has replaced the rating popup instead of lying
    // on top of it.
    EXPECT_EQ(UIController::instance->StackLenght(), 1);
    game.Back();
    game.Advance(0.5);
    EXPECT_EQ(Find<FeedbackController>(), nullptr);

    rateUs.Spawn(false);
    Tap("Star5");
    Tap("Buttons/Continue");
    EXPECT_EQ(OpenedUrls(), std::vector{rateUs.storeUrl});
    // After five stars a plain request stays silent, while passing true opens the popup all the
    // same.
    rateUs.Spawn(false);
    EXPECT_FALSE(rateUs.IsOpen());
    rateUs.Spawn(true);
    EXPECT_TRUE(rateUs.IsOpen());
}

TEST_F(SettingsJourney, NothingInTheSaveCanAddToTheMailLink) {
    // The id holds a space, an ampersand and an equals sign. Unescaped, the ampersand would end
    // the subject and start a bcc field, so the link must carry them as %20, %26 and %3D.
    DataController::instance->SaveUserID("a b&bcc=x");
    Open();
    Tap("Support/Contact");
    ASSERT_EQ(OpenedUrls().size(), 1U);
    EXPECT_NE(OpenedUrls()[0].find("?subject=Sizzlyn%20Feedback_id_a%20b%26bcc%3Dx_"), std::string::npos)
        << OpenedUrls()[0];
}

TEST_F(SettingsJourney, AGiftIsGrantedWhenClaimedEvenIfItsPopupWasClosedMeanwhile) {
    const int rubies = DataController::instance->Ruby();
    GiftCodePanelController& gift = OpenGiftCode();
    gift.giftCodeInput->SetText("WELCOME");
    gift.OnClickRewardBtn();
    // Closes the popup before any time passes, so the answer arrives with its sender gone. The
    // rubies stay unchanged until the reward itself is claimed.
    gift.OnClickClose();
    game.Advance(1);
    EXPECT_EQ(DataController::instance->Ruby(), rubies);
    EXPECT_EQ(Find<GiftCodePanelController>(Search::IncludeInactive), nullptr);

    game.TapAction("RewardPanelController::OnClickClaim");
    game.Advance(2);
    EXPECT_EQ(DataController::instance->Ruby(), rubies + 100);
}

TEST_F(SettingsJourney, ADamagedGiftShowsTheFailurePage) {
    GiftCodePanelController& gift = OpenGiftCode();
    for (const std::string_view response :
         {"<html>", R"({"RubyAmount":5,"ItemId":[100000,110000],"ItemAmount":[1]})"}) {
        gift.OnRedeemSuccess(response);
        game.Advance(0.5);
        EXPECT_EQ(game.Look().TappableFor("RewardPanelController::OnClickClaim"), nullptr) << response;
        // Proves that the failure page is showing and leaves it, so the next answer starts from
        // the entry page.
        Tap("Failure/Retry");
    }
}

TEST_F(SettingsJourney, TheSubscriptionPageNeedsConsent) {
    // Builds the panel straight into the active scene with its own link, so no menu path to it is
    // needed.
    BuildWhole([] { AddSubscriptionPanel(ActiveSceneRoot(), {.subscriptionUrl = "https://example.org/s"}); });
    game.Advance(0.5);
    EXPECT_EQ(game.Look().TappableAt("Panel/Open"), nullptr);
    Tap("Consent");
    Tap("Panel/Open");
    EXPECT_EQ(OpenedUrls(), std::vector<std::string>{"https://example.org/s"});
    // Taking the consent back must disable the button again.
    Tap("Consent");
    EXPECT_EQ(game.Look().TappableAt("Panel/Open"), nullptr);
}

}  // namespace

}  // namespace sizzlyn
