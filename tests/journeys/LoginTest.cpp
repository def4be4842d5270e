/*
 * Drives the login scene by taps, scene loads and a simulated connection, and checks what is left
 * behind: the save file, the preferences and the log of analytics events. The fixture starts in
 * Korean and waits for the login scene, so each test begins there. Events are counted by searching
 * the log's text, which ties the tests to the logged names.
 */
#include "engine/Host.h"
#include "engine/scene/Find.h"
#include "engine/text/Localization.h"
#include "foundation/data/DataController.h"
#include "foundation/data/LoginType.h"
#include "foundation/online/login/LoginPanelController.h"
#include "foundation/online/login/LoginRewardEffects.h"
#include "foundation/ui/flow/SceneNames.h"
#include "platform/analytics/LoggedAnalytics.h"
#include "scenes/account/AccountPanels.h"
#include "tests/support/Journey.h"

namespace sizzlyn {
namespace {

class LoginTest : public Journey {
protected:
    LoginTest() : Journey({.language = "ko"}) { game.WaitForScene(SceneNames::LOGIN); }

    // Reads the log afresh at each call, and a missing file counts as empty and gives 0. It finds
    // the name anywhere in the text, so an event whose name contains this one would be counted
    // too.
    int CountEvents(std::string_view name) const {
        const std::string log = Files::Read(game.DataDir() / LoggedAnalytics::FILE_NAME).value_or("");
        int count = 0;
        for (auto at = log.find(name); at != std::string::npos; at = log.find(name, at + 1)) ++count;
        return count;
    }
};

TEST_F(LoginTest, TwoQuickTapsOnPlayStartTheGameOnceAndLeaveASave) {
    game.TapAction("LoginController::OnBtnPlayClick");
    game.TapAction("LoginController::OnBtnPlayClick");
    game.WaitForScene(SceneNames::FIRST_TUTORIAL);
    EXPECT_EQ(CountEvents("user_not_login"), 1);
    EXPECT_TRUE(Files::Exists(game.DataDir() / DataController::FILE_NAME));
}

TEST_F(LoginTest, OnlyTheFirstRunTakesTheSystemsLanguage) {
    game.Step();
    EXPECT_EQ(Prefs().GetString(Localization::LANGUAGE_CODE_KEY), "KR");
    // Differs from the stored "KR", so a second load that wrote the language again would show.
    Prefs().SetString(Localization::LANGUAGE_CODE_KEY, "FR");
    game.LoadScene(SceneNames::LOGIN);
    game.Step();
    EXPECT_EQ(Prefs().GetString(Localization::LANGUAGE_CODE_KEY), "FR");
}

TEST_F(LoginTest, OfflineBothSignInsOnlyWarn) {
    game.Simulation().device.isOnline = false;
    for (const char* action : {"LoginController::OnBtnFacebookClick", "LoginController::OnClickSignInWithApple"}) {
        game.TapAction(action);
        EXPECT_TRUE(game.AdvanceUntil([&] { return game.Look().WithType("NoInternetPanel"); }, 1));
        game.Back();
    }
    game.Advance(1);
    EXPECT_TRUE(game.Look().TappableFor("LoginController::OnBtnPlayClick"));
}

TEST_F(LoginTest, TheRewardIsGrantedAndShownOncePerSave) {
    struct Menu : Component, IRubyGainEffect, IUnlimitedEnergyEffect {
        int rubiesShown = 0;
        int energyShown = 0;
        void PlayRubyGain(Vec3, int rubies) override { rubiesShown += rubies; }
        void PlayUnlimitedEnergyEffect(Object*) override { ++energyShown; }
    };
    Object& canvas = *FindObject("OverlayCanvas");
    const Menu& menu = canvas.Add<Menu>();
    DataController& save = *DataController::instance;
    save.LoadLocalData();
    SetLoginType(LoginType::SignedIn);

    // Each of the two panels is claimed twice, by a tap and by a direct call, yet 50 rubies and
    // one logged event are the total for all four.
    for (int panel = 0; panel < 2; ++panel) {
        const Ref<LoginPanelController> reward =
            Template<LoginPanelController>(AddLoginRewardPanel).Instantiate(canvas);
        game.TapAction("LoginPanelController::OnClickClaim");
        // Has to come before time advances, since half a second later the reference is empty.
        reward->OnClickClaim();
        game.Advance(0.5);
        EXPECT_FALSE(reward);
    }
    save.LoadLocalData();
    EXPECT_EQ(save.Ruby(), 50);
    EXPECT_EQ(save.UnlimitedEnergyDuration(), 30 * 60);
    EXPECT_EQ(menu.rubiesShown, 50);
    EXPECT_EQ(menu.energyShown, 1);
    EXPECT_EQ(CountEvents("earn_virtual_currency"), 1);
}

}  // namespace
}  // namespace sizzlyn
