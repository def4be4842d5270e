/*
 * Plays through the ways a player gets rubies, gold and boosters: the continue offer in a lost
 * level, rewarded videos, the shop window and the timed offers. The fixture loads a player with an
 * empty wallet, so most checks can name exact totals. Offers depend on the wall clock, so tests
 * jump it and then visit the menu again to have them worked out anew. Two derived fixtures change
 * the start options, one for a backend that cannot be reached and one for a faulty catalogue.
 * Popups follow one another, so the helpers wait after a tap for one to close and the next to
 * settle.
 */
#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Host.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/input/TapShield.h"
#include "engine/scene/Find.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"
#include "engine/widgets/Label.h"
#include "foundation/data/DataController.h"
#include "foundation/data/LevelDataController.h"
#include "foundation/data/content/ItemType.h"
#include "foundation/ui/flow/LoadingSceneController.h"
#include "foundation/ui/flow/SceneController.h"
#include "foundation/ui/flow/SceneNames.h"
#include "foundation/ui/panels/Popup.h"
#include "foundation/ui/panels/QuitPanelController.h"
#include "platform/base/Log.h"
#include "platform/time/DateTime.h"
#include "play/level/GameController.h"
#include "play/level/LevelRun.h"
#include "scenes/shop/ExchangePanels.h"
#include "scenes/shop/OfferPanels.h"
#include "sdk/ads/inhouse/FullScreenAd.h"
#include "shop/Storefront.h"
#include "shop/ads/AdsController.h"
#include "shop/ads/IronsourceAdsController.h"
#include "shop/exchanges/BuyOrWatchAdsItemPanel.h"
#include "shop/exchanges/FreeItemPanel.h"
#include "shop/exchanges/UpgradeWithRubyPanel.h"
#include "shop/offers/DailyOfferController.h"
#include "shop/offers/FlashSaleController.h"
#include "shop/offers/StarterPackController.h"
#include "shop/packs/Packs.h"
#include "shop/packs/PacksLogicController.h"
#include "shop/videos/AdsRewardController.h"
#include "shop/videos/FreeCoinPanelController.h"
#include "tests/support/Journey.h"
#include "tests/support/RecordedAnalytics.h"
#include "tests/support/TempDir.h"
#include "tools/driver/Progress.h"
#include "tools/driver/Shopping.h"

namespace sizzlyn {
namespace {

// In seconds, the unit that the clock's jumps take.
constexpr double HOUR = 3600, DAY = 24 * HOUR;
constexpr int FIRST_VISIT_TUTORIAL = 202;
constexpr std::string_view BUNDLE = "com.plonari.sizzlyn.games.bundle1";

DataController& Data() {
    return *DataController::instance;
}

/// A player of the second class, who has finished the first restaurant, on a Monday morning in March.
class ShopTest : public Journey {
protected:
    // The options are moved into Journey because they have to be known before the game starts. The
    // derived fixtures use them for their own configuration.
    explicit ShopTest(DriverOptions options = {}) : Journey(std::move(options)) {
        LoadPlayer(20);
        Data().SetRuby(0);
        Data().SetGold(0);
    }

    /// Long enough for a popup to close and the next to settle.
    static constexpr double NEXT_POPUP = Popup::CLOSE_SECONDS + SETTLE_SECONDS + 0.1;

    void Tap(std::string_view path) {
        game.TapPath(path);
        game.Advance(NEXT_POPUP);
    }
    void Back() {
        game.Back();
        game.Advance(NEXT_POPUP);
    }
    bool Shows(std::string_view path) const { return game.Look().AtPath(path) != nullptr; }
    bool CanTap(std::string_view path) const { return game.Look().TappableAt(path) != nullptr; }
    std::string TextAt(std::string_view path) const {
        // The view is kept in a variable because the node points into it. A missing node or one
        // without text yields an empty string.
        const auto view = game.Look();
        const auto* node = view.AtPath(path);
        return node && node->text ? node->text->shown : "";
    }
    void ReturnAfter(double seconds) {
        // Moves the wall clock without playing the time in between, and the visit then rebuilds
        // the menu for the new hour. Negative seconds go back in time.
        game.Simulation().clock.JumpWallClock(seconds);
        VisitMenu(game);
    }
    void ClaimReward() {
        game.TapAction("RewardPanelController::OnClickClaim");
        game.Advance(3);
    }
    void LoseWithoutStock() {
        // Uses up the free boosters beforehand, so the continue offer shows Buy. Without this call
        // it shows Use, as in the first test.
        Data().ClaimFree(ItemType::Add_Seconds);
        RunOutOfTime(game);
    }
    static const LevelRun& Level() { return Find<GameController>()->run; }
};

TEST_F(ShopTest, ALevelContinuesFromStockOnceHoweverOftenItIsTapped) {
    RunOutOfTime(game);
    const Ref<BuyOrWatchAdsItemPanel> offer = Find<BuyOrWatchAdsItemPanel>();
    game.TapPath("Booster/Use");
    // A second use before any time passes. Only one booster may go: the stock ends at 2, with 30
    // bonus seconds and one item counted.
    offer->OnClickUseItem();
    game.Advance(1);
    EXPECT_EQ(Data().GetItemQuantity(ItemType::Add_Seconds), 2);
    EXPECT_EQ(Level().bonusTime, 30);
    EXPECT_EQ(Level().itemUsed, 1);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(ShopTest, ALevelContinuesByOneVideoAndThenForRubies) {
    Data().SetRuby(40);
    LoseWithoutStock();
    Tap("Video/Watch");
    // Back is pressed while the video is on its way and must not cancel it, as the paused music
    // shows.
    Back();
    EXPECT_TRUE(game.Simulation().audio.isMusicPaused);
    WatchVideo(game);
    EXPECT_EQ(Level().bonusTime, 10);
    EXPECT_FALSE(game.Simulation().audio.isMusicPaused);

    // An hour would outlast a waiting time, so the video's absence below means that a level offers
    // it only once.
    game.Simulation().clock.JumpWallClock(HOUR);
    ASSERT_TRUE(game.AdvanceUntil([&] { return CanTap("Booster/Buy"); }));
    EXPECT_FALSE(Shows("Video/Watch"));
    Tap("Booster/Buy");
    // The video's 10 seconds and the booster's 30 add up to 40. The booster costs all 40 rubies
    // and is used at once, so none reaches the stock.
    EXPECT_EQ(Level().bonusTime, 40);
    EXPECT_EQ(Data().Ruby(), 0);
    EXPECT_EQ(Data().GetItemQuantity(ItemType::Add_Seconds), 0);
}

TEST_F(ShopTest, AVideoThatCannotComeLeavesTheContinueAnswerable) {
    LoseWithoutStock();
    game.Simulation().device.isOnline = false;
    Tap("Video/Watch");
    Back();
    // With no video to wait for, Back has to end the level and set the time scale to 1. Otherwise
    // the player would be stuck in a frozen game.
    EXPECT_TRUE(game.AdvanceUntil([] { return Find<GameController>()->isEndGame && Time::Scale() == 1; }));
}

TEST_F(ShopTest, TheRubyPanelAndTheRubyTabAlternate) {
    LoseWithoutStock();
    Tap("Booster/Buy");
    // Closing the ruby panel leads on to the ruby tab. The next Buy brings the panel again, so the
    // two take turns.
    Tap("BuyRubyPanel/Panel/Close");
    EXPECT_TRUE(CanTap("Rubies/Row/Ruby1/Buy"));
    Back();
    Tap("Booster/Buy");
    Tap("First/Ruby1/Buy");
    EXPECT_EQ(TextAt("ContinuePanel/Panel/Rubies/Text"), "40");
    Tap("Booster/Buy");
    EXPECT_EQ(Level().bonusTime, 30);
}

TEST_F(ShopTest, TheMiniShopLeadsThroughStarterPackFlashSaleAndRubyTab) {
    Data().IsShowMiniShop = 1;
    Data().SetLevelState(2, 5, 1);
    // The flash sale sells a booster from the level played last, so the list has to name one. The
    // flash sale test below uses it the same way.
    LevelDataController::instance->playedLevelData = {.UsedBoosterList = {ItemType::Add_Seconds}};
    StampNow(StarterPackController::STARTER_PACK_HASH);
    LoseWithoutStock();

    Tap("Booster/Buy");
    // Each popup that is turned down brings the next: the starter pack, the flash sale, the
    // question whether to leave it, and finally the ruby tab.
    Tap("StarterPackPanel/Panel/Close");
    Tap("FlashSalePanel/Panel/Close");
    Tap("QuitPanel/Panel/Leave");
    EXPECT_TRUE(CanTap("Rubies/Row/Ruby1/Buy"));
    // A sale that is turned down waits two days. One that is bought returns after a day, as the
    // next test shows.
    EXPECT_EQ(Prefs().GetFloat(FlashSaleController::WAIT_TIME), 2 * DAY);
    Back();

    Tap("Booster/Buy");
    Tap("Terms/Buy");
    EXPECT_EQ(Data().Ruby(), 200);
    EXPECT_TRUE(CanTap("Booster/Use"));
}

TEST_F(ShopTest, AFlashSaleThatIsTakenRaisesTheRankAndReturnsAfterADay) {
    Data().SetLevelState(2, 5, 1);
    VisitMenu(game);
    LevelDataController::instance->playedLevelData = {.UsedBoosterList = {ItemType::Instant_Cook}};
    FlashSaleController& sale = *Find<FlashSaleController>();
    ASSERT_TRUE(sale.CanShowFlashSale());
    Tap("Terms/Buy");
    EXPECT_EQ(Data().GetItemQuantity(ItemType::Instant_Cook), 2);
    EXPECT_EQ(Data().Rank(), 1);
    EXPECT_FALSE(sale.CanShowFlashSale());
    // One hour more than the day the sale stays away after a purchase.
    game.Simulation().clock.JumpWallClock(25 * HOUR);
    EXPECT_TRUE(sale.CanShowFlashSale());
}

TEST_F(ShopTest, RubiesMakeUpForAnUpgradesMissingGold) {
    Data().SetGold(961);
    VisitMenu(game);
    int upgrades = 0;
    Find<UpgradeWithRubyPanel>()->Init(
        1000, [&] { ++upgrades; }, "upgrade_machine");
    Tap("RubyExchange/Popup/Panel/Upgrade");
    // The player has no rubies, so the first tap on Upgrade leads to buying some. The upgrade
    // itself needs a second tap once they are there.
    Tap("Ruby1/Buy");
    Back();
    Tap("RubyExchange/Popup/Panel/Upgrade");
    EXPECT_EQ(upgrades, 1);
    // The pack gives 40 rubies and the missing 39 gold cost one of them, so 39 remain. The 961
    // gold are spent as well.
    EXPECT_EQ(Data().Ruby(), 39);
    EXPECT_EQ(Data().Gold(), 0);
    EXPECT_EQ(Prefs().GetInt(UpgradeWithRubyPanel::CLOSE_RUBY_UPGRADE), 0);
}

TEST_F(ShopTest, TheLadderWaitsOutItsCoolDownAndBeginsAgainOnANewDay) {
    VisitMenu(game);
    // Expects the ladder to be open and leaves it open again, so calls can follow one another. The
    // reward popup has to be claimed before the ladder's button is tapped.
    const auto climb = [&] {
        Tap("VideoLadder/Panel/Watch");
        WatchVideo(game);
        ClaimReward();
        Tap("VideoRewards/Button");
    };
    Tap("VideoRewards/Button");
    climb();
    EXPECT_EQ(Data().Gold(), 100);
    EXPECT_TRUE(Shows("Reward1/Tick"));
    EXPECT_FALSE(CanTap("VideoLadder/Panel/Watch"));

    // Together with the seconds the steps themselves take, this is enough for the cool-down to
    // end.
    game.Simulation().clock.JumpWallClock(285);
    climb();
    EXPECT_EQ(Data().Ruby(), 2);

    ReturnAfter(DAY);
    Tap("VideoRewards/Button");
    EXPECT_FALSE(Shows("Reward1/Tick"));
    Back();

    // Puts the player just before the ladder's last reward instead of climbing there. The ladder
    // is closed at this point and picks the values up when it opens again.
    Prefs().SetInt(AdsRewardController::ROW, 3);
    Prefs().SetInt(AdsRewardController::RECEIVED, 4);
    Tap("VideoRewards/Button");
    climb();
    // The last reward adds 10 rubies to the 2 from before. The ladder then begins again, with 100
    // gold on its first step.
    EXPECT_EQ(Data().Ruby(), 12);
    EXPECT_EQ(TextAt("Reward1/Amount"), "100");
}

TEST_F(ShopTest, TheShopsVideoAndTheFreeGoldPayThroughTheRewardPopup) {
    VisitMenu(game);
    Tap("TopBar/Ruby");
    Tap("Video/Watch");
    WatchVideo(game);
    ClaimReward();
    EXPECT_TRUE(Data().Ruby() >= 2 && Data().Ruby() <= 4);
    Tap("TopBar/Ruby");
    // The wait starts at ten minutes, and the time spent on watching and claiming has already
    // brought it below that.
    EXPECT_TRUE(TextAt("Video/Watch/Text").starts_with("00:09:"));
    Back();

    Template<FreeCoinPanelController>(AddFreeCoinPanel).Instantiate().Init(180);
    Tap("FreeCoinPanel/Panel/Watch");
    WatchVideo(game);
    ClaimReward();
    EXPECT_EQ(Data().Gold(), 180);
}

TEST_F(ShopTest, TheShopsVideoIsOfferedOnceEachTimeItsTileIsMadeNotEachTimeItsTabShows) {
    VisitMenu(game);
    // Swaps the recorder in before the shop opens, so the first offer is caught. The cast is
    // needed because the host holds it by its base type.
    const auto& reports = static_cast<RecordedAnalytics&>(*(Host().analytics = std::make_unique<RecordedAnalytics>()));
    const auto offers = [&] {
        // Events are compared whole, so a report with another source or flag does not count.
        const RecordedAnalytics::Event offer{"track_ads_reward", {{"source", "menuRewardRuby"}, {"adshow", 1}}};
        return std::ranges::count(reports.events, offer);
    };

    Tap("TopBar/Ruby");
    Tap("Boosters");
    Tap("Rubies");
    EXPECT_EQ(offers(), 1);
    EXPECT_TRUE(CanTap("Video/Watch"));

    // Closing the window destroys the tab, so the next one asks again.
    Back();
    Tap("TopBar/Ruby");
    EXPECT_EQ(offers(), 2);
}

TEST_F(ShopTest, TheBackKeyReachesNothingBehindAnAdOrTheLoadingScreen) {
    const UIController& ui = *UIController::instance;
    VisitMenu(game);
    AdsController::instance->ShowInterstitial(nullptr);
    ASSERT_TRUE(game.AdvanceUntil([] { return Find<FullScreenAd>() != nullptr; }));

    // The menu that loads under the ad starts with an empty stack, so the key would ask whether to quit.
    game.LoadScene(SceneNames::MAIN_MENU);
    game.Advance(1);
    const UIView* top = ui.GetCurrentUi();
    Back();
    // The same view on top before and after shows that the key neither closed nor opened anything
    // under the ad.
    EXPECT_EQ(ui.GetCurrentUi(), top);
    game.TapAction("FullScreenAd::OnClickClose");
    DismissPopups(game);
    // An empty stack is the case in which Back would ask whether to quit, so the loop below really
    // tests the loading screen.
    ASSERT_EQ(ui.StackLenght(), 0);

    SceneController::instance->LoadScene(SceneNames::MAIN_MENU, false);
    ASSERT_TRUE(game.AdvanceUntil([] { return Find<LoadingSceneController>() != nullptr; }));
    // Presses Back every tenth of a second until the loading screen is gone, to catch a short
    // moment in which the key might get through.
    while (Find<LoadingSceneController>()) {
        game.Back();
        ASSERT_EQ(dynamic_cast<QuitPanelController*>(ui.GetCurrentUi()), nullptr);
        game.Advance(0.1);
    }
}

TEST_F(ShopTest, TheStarterPackRunsThroughItsThreeWindows) {
    StampNow(StarterPackController::STARTER_PACK_HASH);
    // One hour into the first window leaves about 23 hours, hence the caption that starts with 2.
    // A day later the player stands at the same point of the next window.
    ReturnAfter(HOUR);
    for (const std::string_view title : {"Starter Pack", "Starter Pack Sale", "Thank-You Pack"}) {
        EXPECT_TRUE(TextAt("StarterPackButton/Tag/Text").starts_with(title == "Starter Pack" ? "80%" : "90%"));
        EXPECT_TRUE(TextAt("StarterPackButton/Plate/Caption").starts_with(" 2"));
        Tap("StarterPackButton");
        EXPECT_TRUE(game.Look().WithText(title));
        ReturnAfter(DAY);
    }
    EXPECT_FALSE(Shows("StarterPackButton"));

    // Goes back into the third window, so the pack bought here is the thank-you pack.
    ReturnAfter(-DAY);
    Tap("StarterPackButton");
    Tap("Terms/Buy");
    EXPECT_FALSE(Shows("StarterPackButton"));
    EXPECT_EQ(Data().Ruby(), 200);
    EXPECT_EQ(Data().GetItemQuantity(ItemType::AutoServe), 2);
    EXPECT_EQ(Data().GetItemQuantity(ItemType::Pudding), 0);
}

TEST_F(ShopTest, WinningTheSixthLevelBringsTheStarterPackAndThenTheLevelList) {
    LevelDataController& levels = *LevelDataController::instance;
    Data().currentChapter = 1;
    // The result is dropped: the call is made for its effect, which is that the tutorial counts as
    // seen and does not come up.
    Data().HasRestaurantTutorial(FIRST_VISIT_TUTORIAL);
    // A booster's lesson would cover the list.
    for (const int booster : Data().GetAllItemIds())
        for (const int id : {booster, booster + 1}) Data().HasRestaurantTutorial(id);
    // Passed and current are set to the same level, as after a win. The menu looks at them while
    // it loads, so this has to come first.
    levels.lastestPassedLevel = levels.currentLevel = levels.GetLevelData(1, 6);
    game.LoadScene(SceneNames::MAIN_MENU);
    Tap("StarterPackPanel/Panel/Close");
    EXPECT_TRUE(Shows("StarterPackButton"));
    EXPECT_TRUE(game.AdvanceUntil([&] { return game.Look().TappableFor("DetailPanelController::OnHide") != nullptr; }));
}

TEST_F(ShopTest, TheSalePacksGoRoundAndOneThatIsTakenEndsItsSlot) {
    // Finds the controller on each call, because every return to the menu builds a new one.
    const auto onSale = [] { return Find<PacksLogicController>()->ActivePack(); };
    VisitMenu(game);
    for (int step = 0; step < 6; ++step) {
        // Steps 0 to 5 run through two slots of three packs: step 4 gives slot 1, pack 1. The
        // first pack of a slot has a button of its own, and the other two share one.
        const std::string id = SalePackId(step / 3, step % 3);
        EXPECT_EQ(onSale(), id);
        Tap(step % 3 == 0 ? "OriginPackButton" : "SalePackButton");
        EXPECT_TRUE(game.Look().WithText(std::array{"Chef's Special", "Super Sale", "Last Call"}[step % 3]));
        Back();
        ReturnAfter(IAPPackHelper::GetPackLifeTime(id) + 200);
    }
    EXPECT_EQ(onSale(), SalePackId(0, 0));

    Find<PacksLogicController>()->CheckAndOpenPackPanel();
    Tap("Terms/Buy");
    EXPECT_EQ(Data().Ruby(), 120);
    Find<PacksLogicController>()->CheckAndOpenPackPanel();
    game.Advance(0.5);
    EXPECT_FALSE(Shows("SalePackPanel"));
    // The purchase ends the whole slot, so the next pack is the first of slot 1 and not the
    // cheaper follow-up in slot 0.
    ReturnAfter(2 * DAY + 200);
    EXPECT_EQ(onSale(), SalePackId(1, 0));
}

TEST_F(ShopTest, TheDailyOfferIsTakenOnceAWeekday) {
    VisitMenu(game);
    Tap("DailyOfferButton");
    Tap("Gift/Watch");
    WatchVideo(game);
    EXPECT_FALSE(CanTap("Gift/Watch"));
    Tap("DailyPack1/Buy");
    // Closing and reopening the window shows that a purchase is remembered and not just greyed out
    // on the open page.
    DismissPopups(game);
    Tap("DailyOfferButton");
    EXPECT_FALSE(CanTap("DailyPack1/Buy"));
    Tap("DailyPack2/Buy");
    // The terms are the video gift, the first pack and the second pack, in rubies here and in gold
    // below.
    EXPECT_EQ(Data().Ruby(), 5 + 50 + 270);
    EXPECT_EQ(Data().Gold(), 200 + 500 + 2500);
    EXPECT_FALSE(Shows("DailyOfferButton"));

    ReturnAfter(DAY);
    Tap("DailyOfferButton");
    EXPECT_TRUE(CanTap("Gift/Watch"));
    // The player starts on a Monday, so one day and then four more lead to Saturday, when there is
    // no offer.
    ReturnAfter(4 * DAY);
    EXPECT_FALSE(Shows("DailyOfferButton"));
}

TEST_F(ShopTest, TheDailyOffersCountdownBeginsTheNextDayAtTwentyFourHours) {
    VisitMenu(game);
    const DateTime now = Host().clock->LocalNow();
    // Stops two and a half seconds before midnight, so the 50 steps of a tenth of a second below
    // run well past it.
    game.Simulation().clock.JumpWallClock(now.Date().AddDays(1).SecondsSince(now) - 2.5);
    const auto countdown = [] { return Find<DailyOfferController>()->coundownTime->PlainText(); };
    std::vector<std::string> shown{countdown()};
    for (int step = 0; step < 50; ++step) {
        game.Advance(0.1);
        // Keeps only changes, so neighbours in the list are texts that followed each other on
        // screen.
        if (countdown() != shown.back()) shown.push_back(countdown());
    }

    const auto midnight = std::ranges::find(shown, "24:00:00");
    ASSERT_TRUE(midnight > shown.begin() && midnight + 1 < shown.end()) << testing::PrintToString(shown);
    // The range excludes its end and holds three texts: the one before midnight, midnight itself
    // and the one after. The check above makes sure that both neighbours exist.
    EXPECT_EQ(std::vector(midnight - 1, midnight + 2), (std::vector<std::string>{"00:00:01", "24:00:00", "23:59:59"}));
}

TEST_F(ShopTest, TheWinterSaleOpensItselfOnceAndGoesWhenSoldOut) {
    // Jumps by the difference between the wanted date and now, since the clock takes seconds and
    // not a date.
    game.Simulation().clock.JumpWallClock(DateTime::FromCalendar(2027, 11, 27, 9).SecondsSince(Host().clock->UtcNow()));
    game.LoadScene(SceneNames::MAIN_MENU);
    Tap("WinterPack1/Buy");
    EXPECT_FALSE(CanTap("WinterPack1/Buy"));
    EXPECT_FALSE(Shows("WinterSale/Popup/Panel/Countdown"));
    Tap("WinterSale/Popup/Panel/Close");

    game.LoadScene(SceneNames::MAIN_MENU);
    game.Advance(2);
    // The second visit must not open the sale by itself, so from here on the player reaches it by
    // its button.
    EXPECT_FALSE(Shows("WinterPack2"));
    DismissPopups(game);
    Tap("WinterSaleButton");
    Tap("WinterPack2/Buy");
    Tap("WinterPack3/Buy");
    Back();
    EXPECT_EQ(Data().Ruby(), 170 + 460 + 1000);
    EXPECT_FALSE(Shows("WinterSaleButton"));
}

TEST_F(ShopTest, TheZoneOfferIsSoldOnceARestaurantAlsoInsideALevel) {
    LoseWithoutStock();
    Tap("ZoneOfferButton");
    Tap("Terms/Buy");
    game.Advance(2);
    EXPECT_EQ(Data().Ruby(), 150);
    // The stock was empty when the level was lost. The offer's boosters therefore reach the
    // continue panel while it is open.
    EXPECT_TRUE(CanTap("Booster/Use"));
    EXPECT_FALSE(Shows("ZoneOfferButton"));
    VisitMenu(game);
    EXPECT_FALSE(Shows("ZoneOfferButton"));
}

TEST_F(ShopTest, TheWindowSellsBoostersPackagesAndNoAds) {
    VisitMenu(game);
    Tap("ShopButton");
    Tap("Tabs/Boosters");
    // The first tap takes the free boosters. The second one has to be paid for, and without rubies
    // it leads to the ruby tab.
    Tap("Booster100000/Buy");
    EXPECT_EQ(Data().GetItemQuantity(ItemType::Anti_OverCook), 3);
    Tap("Booster100000/Buy");
    EXPECT_TRUE(CanTap("Ruby1/Buy"));

    Tap("Tabs/Packages");
    Tap("Bundle1/Buy");
    Tap("Tabs/Boosters");
    Tap("Booster100000/Buy");
    game.Advance(1);
    EXPECT_EQ(TextAt("Booster100000/Stock/Count"), "8");
    EXPECT_EQ(Data().Ruby(), 30);

    // Damages the price in the loaded data. The purchase has to stop with a logged error and leave
    // the 30 rubies alone.
    Data().itemsData.items.front().cost = -1;
    Tap("Booster100000/Buy");
    errors.Expect("has no cost");
    EXPECT_EQ(Data().Ruby(), 30);

    Tap("Tabs/Packages");
    Tap("NoAds/Buy");
    game.TapAction("NoticePanel::OnClickClose");
    EXPECT_EQ(Data().RemoveAds(), 1);
    VisitMenu(game);
    Tap("ShopButton");
    EXPECT_FALSE(Shows("NoAds"));
}

TEST_F(ShopTest, TheTestAdPaysOnlyWhenItIsWatchedToTheEnd) {
    VisitMenu(game);
    IronsourceAdsController& adapter = *IronsourceAdsController::Instance;
    // The adapter is driven directly here, without the shop around it, so the test starts it by
    // hand before asking for a video.
    adapter.Init();
    int rewards = 0;
    adapter.ShowVideoAds([&] { ++rewards; }, nullptr);
    game.Advance(4);
    // Closed after four seconds, before the end, so the reward callback must stay silent.
    Tap("TestAd/Close");
    EXPECT_EQ(rewards, 0);

    adapter.ShowVideoAds([&] { ++rewards; }, nullptr);
    WatchVideo(game);
    EXPECT_EQ(rewards, 1);
    EXPECT_FALSE(Shows("TestAd"));
}

class ShopLoggedOutTest : public ShopTest {
protected:
    // Points the game at an address on the local machine where no backend is expected to answer,
    // so the login fails.
    ShopLoggedOutTest() : ShopTest({.app = {.backendUrl = "http://127.0.0.1:1"}}) {}
};

TEST_F(ShopLoggedOutTest, AVideoThatNeverComesLeavesTheLadderClosableAndTheMusicPlaying) {
    VisitMenu(game);
    // Lets the start delay of the ads pass first, so the video fails for lack of a backend and not
    // because the ads have yet to start.
    game.Advance(IronsourceAdsController::START_DELAY);
    Tap("VideoRewards/Button");
    Tap("VideoLadder/Panel/Watch");
    game.Advance(2);
    // A request that comes to nothing must not leave the music paused, or the menu would stay
    // silent.
    EXPECT_FALSE(game.Simulation().audio.isMusicPaused);
    Back();
    EXPECT_FALSE(Shows("VideoLadder"));
    EXPECT_EQ(Data().Gold(), 0);
}

/// The cloud's catalogue lists two boosters in the first bundle but one amount.
class ShopMisconfiguredTest : public ShopTest {
protected:
    // The catalogue has to be on disk before the base class starts the game. WriteCatalogue is
    // static because no member exists yet at that point.
    ShopMisconfiguredTest() : ShopTest({.app = {.remoteConfigFile = WriteCatalogue()}}) {}

    static Files::Path WriteCatalogue() {
        // Static, so the folder outlives the call and the file is still there when the game reads
        // it.
        static const TempDir folder;
        const Files::Path file = folder / "remote_config.json";
        // The catalogue is a string of JSON inside a JSON file, hence the escaped quotes. It names
        // two items but only one amount.
        Files::Write(file, R"({"iap_packs": "{\"packs\":[{\"id\":\"com.plonari.sizzlyn.games.bundle1\",\"price\":2.49,)"
                           R"(\"rubyAmount\":60,\"itemIds\":[100000,102000],\"itemAmounts\":[2]}]}"})");
        return file;
    }
};

TEST_F(ShopMisconfiguredTest, ABundleWhoseListsDisagreeIsNotGrantedAndTheOthersStillAre) {
    // The catalogue arrives some time after the start. Its price for the first bundle shows that
    // it is in force, and buying earlier would test other data.
    ASSERT_TRUE(game.AdvanceUntil([] { return IAPPackHelper::GetPackPrice(BUNDLE) == 2.49f; }));
    VisitMenu(game);
    Tap("ShopButton");
    Tap("Bundle1/Buy");
    errors.Expect("not granted");
    // The bundle is refused as a whole: even the rubies, whose amount is valid, are held back.
    EXPECT_EQ(Data().Ruby(), 0);
    EXPECT_EQ(Data().GetItemQuantity(ItemType::Anti_OverCook), 0);

    Tap("Bundle2/Buy");
    EXPECT_EQ(Data().Ruby(), 170);
}

TEST_F(ShopTest, FreeBoostersAreClaimedOnce) {
    VisitMenu(game);
    FreeItemPanel& gift = Template<FreeItemPanel>(AddFreeItemPanel).Instantiate();
    gift.Init(ItemType::Second_Chance);
    game.TapAction("FreeItemPanel::OnClickClaimFreeItem");
    // Hides the panel directly after the claim. If hiding granted the gift as well, the stock
    // would be 6 instead of 3.
    gift.OnHide();
    EXPECT_EQ(Data().GetItemQuantity(ItemType::Second_Chance), 3);
}

}  // namespace
}  // namespace sizzlyn
