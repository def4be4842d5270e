/*
 * Drives the main menu in a simulated game and compares what is on screen with what the save
 * holds: wins paid, rewards granted, popups stacked, hints shown and the map laid out. A test
 * first prepares the save and the preferences, then loads the menu, lets simulated time pass and
 * only then looks, so the seconds given to each step are part of what it states. One fixture holds
 * the helpers that enter the menu; a second builds on it, runs at several window sizes and
 * measures the rectangles that are drawn. The zone rules are checked on their own, without a game.
 */
#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <tuple>

#include <gmock/gmock.h>

#include "engine/Host.h"
#include "engine/draw/Image.h"
#include "engine/draw/Placement.h"
#include "engine/draw/Screen.h"
#include "engine/scene/Find.h"
#include "engine/text/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/HintHand.h"
#include "engine/widgets/Label.h"
#include "foundation/data/LevelDataController.h"
#include "foundation/data/LoginType.h"
#include "foundation/online/DatabaseController.h"
#include "foundation/ui/flow/SceneNames.h"
#include "menus/hub/CurrencyCounter.h"
#include "menus/hub/InstructionCanvasController.h"
#include "menus/hub/MainMenuController.h"
#include "menus/hub/MenuEntry.h"
#include "menus/hub/MenuHint.h"
#include "menus/map/RestaurantCollection.h"
#include "menus/map/Zones.h"
#include "menus/reward/LevelUpPanelController.h"
#include "menus/reward/RewardPanelController.h"
#include "menus/upgrades/UpgradeScreen.h"
#include "platform/time/DateTime.h"
#include "play/level/LevelLog.h"
#include "scenes/menu/RewardPanels.h"
#include "shop/Storefront.h"
#include "shop/offers/DailyOfferController.h"
#include "shop/offers/StarterPackController.h"
#include "tests/support/Journey.h"
#include "tools/driver/MenuStaging.h"
#include "tools/driver/Progress.h"

namespace sizzlyn {
namespace {

// Each case holds a zone, the keys owned and the destination expected, where an empty optional
// means that the airfield leads nowhere yet. From zone 0, 124 keys give nothing, 125 give zone 1
// and 300 lead straight to zone 2. From zone 1, 435 keys skip zone 2 and give 3, while the same
// 435 in zone 3 give Zones::BUILDING.
TEST(ZoneRules, TheAirfieldLeadsToTheFurthestOpenZone) {
    const std::tuple<int, int, std::optional<int>> cases[]{{0, 124, {}},
                                                           {0, 125, 1},
                                                           {1, 264, {}},
                                                           {0, 300, 2},
                                                           {2, 434, {}},
                                                           {1, 435, 3},
                                                           {3, 434, {}},
                                                           {3, 435, Zones::BUILDING},
                                                           {4, 435, Zones::BUILDING}};
    for (const auto& [zone, keys, destination] : cases)
        EXPECT_EQ(Zones::Destination(zone, keys), destination) << zone << ' ' << keys;
    // Goes through every chapter, so one wrongly marked as the end of a zone fails as surely as
    // one of the three ends left unmarked.
    for (int chapter = 1; chapter <= MAX_RESTAURANT; ++chapter)
        EXPECT_EQ(Zones::EndsWith(chapter), chapter == 4 || chapter == 8 || chapter == 13);
}

class MainMenu : public Journey {
protected:
    static constexpr int FIRST_VISIT = 202;

    explicit MainMenu(DriverOptions options = {}) : Journey(std::move(options)) {
        // The callback adds nothing to the scene, which leaves the save free to be set up before a
        // menu is there to read it. A test that needs the menu enters it itself.
        game.Stage([](Object&) {});
        Data().LoadLocalData();
        // With these two recorded, tests start past the first visit and its pointing hand. Tests
        // about that visit clear the list again before they enter.
        Data().GetTutorialData() = {201, FIRST_VISIT};
    }

    // These four dereference without a check, so the object has to exist when they are called.
    // Menu and Rewards search again at each call, and so find the new controller after a reload; a
    // reference kept from before it would belong to the old scene.
    static DataController& Data() { return *DataController::instance; }
    static LevelDataController& Levels() { return *LevelDataController::instance; }
    static MainMenuController& Menu() { return *Find<MainMenuController>(); }
    static RewardPanelController& Rewards() { return *Find<RewardPanelController>(); }

    void Enter(double seconds = 1) {
        game.LoadScene(SceneNames::MAIN_MENU);
        game.Advance(seconds);
    }

    /// On a zone's map, with nothing in front of it.
    void EnterZone(int zone, int keys) {
        // Keys, zone and chapter are all set before the menu loads, so that it is built from them.
        // NO_CHAPTER leaves no restaurant current, and whatever popups came up in the first 2.5
        // seconds are dismissed. A test that needs a current chapter has to set it after this
        // call.
        GrantKeys(keys);
        Prefs().SetInt(ZONE_INDEX, zone);
        Data().currentChapter = DataController::NO_CHAPTER;
        Enter(2.5);
        DismissPopups(game);
    }

    // Rebuilds what a won level leaves for the menu: the same level is both the current one and
    // the last passed, its gold is collected but not yet paid, and isWinCommitted is false so that
    // the menu still has to book the win. Calling it again with the same level counts as another
    // return from a win.
    void ComeBackFromWinning(int chapter, int id, int gold = 0) {
        auto level = std::make_shared<LevelData>();
        level->chapter = Data().currentChapter = chapter;
        level->id = id;
        Levels().currentLevel = Levels().lastestPassedLevel = level;
        Levels().collectedGold = gold;
        Levels().isWinCommitted = false;
        Enter(3);
    }

    // The scene has the same name before and after the reload, so waiting for the name alone could
    // be satisfied by the old menu. The reference to the old controller goes empty when that menu
    // is destroyed, and only then is the name worth waiting for.
    void WaitForNextMenu() {
        const Ref<MainMenuController> old = Find<MainMenuController>();
        ASSERT_TRUE(game.AdvanceUntil([&] { return !old; }));
        game.WaitForScene(SceneNames::MAIN_MENU);
    }

    bool Shows(std::string_view type) { return game.Look().WithType(type) != nullptr; }
    bool Says(std::string_view text) { return game.Look().WithText(text) != nullptr; }
    // Counts only the direct children of the camera canvas, by name. Props still in flight are
    // included, so 0 means that they have also been removed.
    static int CountProps() {
        return static_cast<int>(
            std::ranges::count(Menu().cameraCanvas->Children(), "Prop", [](const auto& child) { return child->name; }));
    }
    // Reads the label and not the balance, so a counter that lags behind or overshoots is noticed.
    // std::stoi stops at the first character that is not a digit, so the text has to be a plain
    // figure.
    static int Shown(const CurrencyCounter& counter) { return std::stoi(counter.text->Text()); }
};

TEST_F(MainMenu, TheFirstVisitPaysTheWinAndPointsAtTheCafe) {
    // Takes back the record made by the fixture, so that this entry counts as the first visit.
    Data().GetTutorialData().clear();
    const int gold = Data().Gold();
    ComeBackFromWinning(1, 1, 73);

    EXPECT_EQ(Data().GetLevelState(1, 1), 1);
    EXPECT_EQ(Data().Gold(), gold + 73);
    EXPECT_EQ(Shown(*Menu().goldCounter), gold + 73);
    EXPECT_TRUE(Says("1/15"));
    EXPECT_TRUE(Shows("InstructionCanvasController"));
    EXPECT_TRUE(Data().IsTutorialCompleted(FIRST_VISIT));
    // The back key is held during the first visit, so this press must not offer to quit.
    game.Back();
    EXPECT_FALSE(Shows("QuitPanelController"));
}

TEST_F(MainMenu, TheRestaurantsPanelCoversTheTopBarWhetherTheWinOrTheMapOpensIt) {
    // Whatever of the menu is live besides the panel.
    const auto liveBeside = [this] {
        // Collects paths and not a count, so that a failure names the controls that stayed live.
        // The panel's own controls are left out by their path.
        std::vector<std::string> live;
        for (const Node& node : game.Look().nodes)
            if (node.IsTappable() && node.path.find("/DetailPanel/") == std::string::npos) live.push_back(node.path);
        return live;
    };
    // Level 1 is already stored as won, so the win of level 2 is the second and opens the panel
    // without a tap. The later half opens the same panel by tapping the restaurant.
    Data().SetLevelState(1, 1, 1);
    ComeBackFromWinning(1, 2);
    ASSERT_TRUE(game.AdvanceUntil([] { return Find<DetailPanelController>()->IsOpen(); }));
    game.Advance(1);
    EXPECT_THAT(liveBeside(), testing::IsEmpty());

    game.Back();
    game.Advance(1);
    game.TapPath("Restaurant1");
    game.Advance(1);
    ASSERT_TRUE(Find<DetailPanelController>()->IsOpen());
    EXPECT_THAT(liveBeside(), testing::IsEmpty());
}

TEST_F(MainMenu, AWinIsCommittedOnceThoughTheMenuIsLoadedAgain) {
    GrantKeys(8);
    Data().GetTutorialData().push_back(102000);
    const int gold = Data().Gold();
    ComeBackFromWinning(1, 9, 50);

    // The trip to the zones and back builds the menu a second time while lastestPassedLevel is
    // still set. Only the record that the win was committed keeps the 50 gold from being paid
    // again.
    game.TapAction("MainMenuController::OnClickZoneBtn");
    game.WaitForScene(SceneNames::ZONES);
    game.Back();
    game.WaitForScene(SceneNames::MAIN_MENU);
    game.Advance(3);

    EXPECT_EQ(Data().GetLevelState(1, 9), 1);
    EXPECT_EQ(Data().Gold(), gold + 50);
    EXPECT_TRUE(Levels().lastestPassedLevel);
    EXPECT_FALSE(Menu().isRewarding);
}

TEST_F(MainMenu, TheLoginPromptComesOnceAndOnlyOnline) {
    GrantKeys(26);
    ComeBackFromWinning(1, 3);
    EXPECT_TRUE(Shows("LoginPanelController"));
    ComeBackFromWinning(1, 3);
    EXPECT_FALSE(Shows("LoginPanelController"));

    // With the flag cleared the prompt is due again, so the lost connection alone keeps it away.
    // The flag is set afterwards all the same, which means that an offline visit uses up the
    // prompt.
    Data().SetIsShowLogin(false);
    game.Simulation().device.isOnline = false;
    ComeBackFromWinning(1, 3);
    EXPECT_FALSE(Shows("LoginPanelController"));
    EXPECT_TRUE(Data().IsShowLogin());
}

TEST_F(MainMenu, ASignInIsAnnouncedAndRewarded) {
    SetLoginType(LoginType::SignedIn);
    // Works as a message for the next menu, which announces the sign-in and removes the key as it
    // does so.
    Prefs().SetInt(ACCOUNT_STATUS_CHANGED, 1);
    Enter();
    EXPECT_TRUE(UIController::instance->UILogin);
    EXPECT_FALSE(Prefs().HasKey(ACCOUNT_STATUS_CHANGED));

    GrantKeys(2);
    const int rubies = Data().Ruby();
    Enter();
    game.TapAction("LoginPanelController::OnClickClaim");
    // Looks at the counter in every frame, because adding the gain both in the animation and from
    // the balance could overshoot for a moment and still end on the right figure.
    for (int frame = 0; frame < 120; ++frame) {
        game.Step();
        ASSERT_LE(Shown(*Menu().rubyCounter), rubies + 50);
    }
    EXPECT_EQ(Shown(*Menu().rubyCounter), rubies + 50);
}

TEST_F(MainMenu, AnUpgradeIsSuggestedOnlyBelowTheBudget) {
    Data().currentChapter = 1;
    // Starts at the largest int, so the first unlocked machine sets the price and dearer ones
    // leave it alone. Locked machines do not count.
    int cheapest = std::numeric_limits<int>::max();
    for (const MachineData& machine : Data().CurrentRestaurant().machines)
        if (Data().IsMachineUnlocked(machine.id, -1))
            cheapest = std::min(cheapest, Data().GetMachineUpgradeCost(machine.id));

    Data().SetRuby(1);
    // Tests both sides of the limit: 20 gold short of the cheapest upgrade is too little, 19 short
    // is enough. For an upgrade that costs 100, the menu would pass over the machines tab at 80
    // gold and choose it at 81.
    Data().SetGold(cheapest - 20);
    EXPECT_NE(MenuEntry::GetDetailPanelIndex(), MenuTab::MACHINES);
    Data().AddGold(1);
    EXPECT_EQ(MenuEntry::GetDetailPanelIndex(), MenuTab::MACHINES);
}

TEST_F(MainMenu, FlyInsLaunchABoundedNumberOfProps) {
    // Five shares of 3 come to 0 each in whole numbers, and the last share takes what is left, so
    // the shares still add up to 3.
    EXPECT_EQ(SplitIntoShares(3, 5), (std::vector{0, 0, 0, 0, 3}));
    Enter();
    // Pairs a gain with the props it launches: 25 rubies are capped at 10 props, 3 launch one
    // each, and zero or a negative gain launches none. The props are counted in flight after half
    // a second and must all be gone 1.5 seconds later, before the next pair starts.
    for (const auto& [rubies, props] : {std::pair{25, 10}, {3, 3}, {0, 0}, {-4, 0}}) {
        Menu().IncreaseGem({}, rubies);
        game.Advance(0.5);
        EXPECT_EQ(CountProps(), props);
        game.Advance(1.5);
        EXPECT_EQ(CountProps(), 0);
    }
    // A balance that is set directly, with no props in flight, has to reach the counter too.
    Data().SetGold(7);
    game.Advance(0.2);
    EXPECT_EQ(Shown(*Menu().goldCounter), 7);
}

TEST_F(MainMenu, ARewardIsGrantedOnceHoweverItIsClaimed) {
    Enter();
    const int gold = Data().Gold();
    const int puddings = Data().GetItemQuantity(ItemType::Pudding);
    int closings = 0;
    Rewards().Init({.gold = 200,
                    .ruby = 5,
                    .unlimitedEnergyMinutes = 30,
                    .items = {{ItemType::Pudding, 2}, {ItemType::AutoServe, 1}},
                    .canDouble = true,
                    .onClose = [&] { ++closings; }});
    game.Advance(0.5);
    // Gold, rubies, energy and the two items make five tiles, laid out as two above three.
    EXPECT_EQ(Rewards().topRewardLayer->Children().size(), 2);
    EXPECT_EQ(Rewards().bottomRewardLayer->Children().size(), 3);
    EXPECT_FALSE(game.Look().TappableFor("RewardPanelController::OnClickWatchAds"));

    // Three ways out are tried in a row before the clock is advanced: the back key, the claim and
    // the hide handler. One of them may pay and call onClose; the others must find the reward
    // already taken.
    game.Back();
    Rewards().OnClickClaim();
    Rewards().OnHide();
    game.Advance(2);
    EXPECT_EQ(Data().Gold(), gold + 200);
    EXPECT_EQ(Data().GetItemQuantity(ItemType::Pudding), puddings + 2);
    EXPECT_TRUE(Data().IsUnlimitedEnergy());
    EXPECT_EQ(closings, 1);
    EXPECT_EQ(UIController::instance->StackLenght(), 0);
    EXPECT_EQ(CountProps(), 0);
}

TEST_F(MainMenu, ARewardShownByTheCloseOfAnotherStaysOpen) {
    Enter();
    const int gold = Data().Gold();
    // The callback fills the very controller that is just closing. If closing went on after the
    // callback, it would hide the second reward or drop it, and the second tap would find nothing
    // to claim. Both paid makes 1 + 10 = 11.
    Rewards().Init({.gold = 1, .onClose = [] { Rewards().Init({.gold = 10}); }});
    for (int claim = 0; claim < 2; ++claim) {
        game.TapAction("RewardPanelController::OnClickClaim");
        game.Advance(1);
    }
    EXPECT_EQ(Data().Gold(), gold + 11);
}

TEST_F(MainMenu, ARewardThatInterruptsAnotherLosesNeither) {
    Enter();
    const int gold = Data().Gold();
    Rewards().Init({.gold = 1});
    // Comes while the first reward is still unclaimed. A single tap follows, so the first reward's
    // 1 gold has to be paid without a claim of its own for the total to reach 11.
    Rewards().Init({.gold = 10});
    game.TapAction("RewardPanelController::OnClickClaim");
    EXPECT_EQ(Data().Gold(), gold + 11);
}

TEST_F(MainMenu, WalkingAwayFromTheFirstVisitFreesTheBackKey) {
    Data().GetTutorialData().clear();
    ComeBackFromWinning(1, 1);
    ASSERT_FALSE(UIController::instance->CanBack());
    // Loads a new menu while the first visit still holds the back key. The hold must end with the
    // menu that took it, or the next one would ignore the key for good.
    Zones::Enter(0);
    WaitForNextMenu();
    EXPECT_TRUE(UIController::instance->CanBack());
}

TEST_F(MainMenu, TheLevelUpPanelPaysOnce) {
    Enter();
    Data().currentChapter = 1;
    const int rubies = Data().Ruby();
    LevelUpPanelController::Spawn(AddLevelUpPanel, 4, 5, *Menu().cameraCanvas);
    game.TapAction("LevelUpPanelController::OnClickClaim");
    // The repeated claim and then DelayDeactive reach the panel after it has been claimed and
    // before it has gone, so both must leave the 5 rubies as they are.
    game.TapAction("LevelUpPanelController::OnClickClaim");
    game.TapAction("LevelUpPanelController::DelayDeactive");
    game.Advance(1.5);
    EXPECT_EQ(Data().Ruby(), rubies + 5);
    EXPECT_FALSE(Find<LevelUpPanelController>());
}

TEST_F(MainMenu, NoClaimIsTakenUntilItsPopupHasSettled) {
    Enter();
    Data().currentChapter = 1;
    const int gold = Data().Gold();
    const int rubies = Data().Ruby();
    // Each entry holds the way to open the popup, the path of its claim button for a raw tap, and
    // the action that claims it.
    const std::tuple<std::function<void()>, std::string_view, std::string_view> claims[]{
        {[] { Rewards().Init({.gold = 10}); }, "Backdrop/Panel/Claim", "RewardPanelController::OnClickClaim"},
        {[] { LevelUpPanelController::Spawn(AddLevelUpPanel, 4, 5, *Menu().cameraCanvas); }, "LevelUpPanel/Panel/Claim",
         "LevelUpPanelController::OnClickClaim"}};
    for (const auto& [open, path, claim] : claims) {
        // One popup pays gold and the other rubies, so the sum of both lets a single check serve
        // either.
        const int wealth = Data().Gold() + Data().Ruby();
        open();
        // It has sprung open and its tiles have popped in, but it has not been up long enough for a finger that was on
        // its way as it came up to have landed.
        game.Advance(0.37);
        // Taps the point on the screen and does not name an action, so the touch has to be turned
        // down by the popup itself. The claim that follows is the one that counts.
        game.Tap(game.Look().AtPath(path)->rect.Centre());
        EXPECT_EQ(Data().Gold() + Data().Ruby(), wealth) << claim;
        game.TapAction(claim);
    }
    EXPECT_EQ(Data().Gold(), gold + 10);
    EXPECT_EQ(Data().Ruby(), rubies + 5);
}

TEST_F(MainMenu, TheHintComesWhenIdleOnTheMapAndGoesAtATouch) {
    // Idle for 5.5 seconds shows no hint and 6.5 seconds does, so the delay lies between the two.
    Enter(5.5);
    EXPECT_FALSE(Shows("InstructionCanvasController"));
    game.Advance(1);
    EXPECT_TRUE(Shows("InstructionCanvasController"));
    game.Tap({1300, 60});
    // The tab changes right after the touch, since seven idle seconds on the map would be long
    // enough to bring a new hint and spoil the check.
    Menu().setIndexTab(MenuTab::POPUP);
    game.Advance(7);
    EXPECT_FALSE(Shows("InstructionCanvasController"));
}

TEST_F(MainMenu, TheHandOverPlayGoesWithThePanelThatTheSecondWinOpens) {
    // The panel is closed once by the back key and once by its own action, as the two could treat
    // the hand differently. The value is streamed into the messages to tell the rounds apart.
    for (const bool byBack : {true, false}) {
        EnterMenuFromWin(game, 2);
        game.Advance(MenuHint::IDLE_SECONDS + 1);
        ASSERT_TRUE(Shows("InstructionCanvasController")) << byBack;
        if (byBack) {
            game.Back();
        } else {
            game.TapAction("DetailPanelController::OnHide");
        }
        game.Advance(0.5);
        EXPECT_FALSE(Shows("InstructionCanvasController")) << byBack;
        // With the panel gone this press offers to quit, and the hand must not return on top of
        // that popup either.
        game.Back();
        game.Advance(0.5);
        ASSERT_TRUE(Shows("QuitPanelController"));
        EXPECT_FALSE(Shows("InstructionCanvasController")) << byBack;
        game.Back();

        // The next hint is at what is there: the first restaurant.
        game.Advance(MenuHint::IDLE_SECONDS + 1);
        ASSERT_TRUE(Shows("InstructionCanvasController")) << byBack;
        const Object& hand = Find<InstructionCanvasController>()->Owner();
        // Asks which live control lies under the centre of the hand, so a hand that is shown in
        // the wrong place fails too.
        EXPECT_TRUE(Menu().activeRestaurantCollection->GetRestaurantById(1)->Get<Button>() ==
                    HintHand::LiveControlAt(WindowRectOf(hand).Centre()));
    }
}

TEST_F(MainMenu, TheHandOnTheFirstRestaurantLeavesItsNameInSight) {
    EnterMenuFromWin(game, 1);
    Object& cafe = *Menu().activeRestaurantCollection->GetRestaurantById(1);
    ASSERT_TRUE(Shows("InstructionCanvasController"));
    const Object& hand = Find<InstructionCanvasController>()->Owner();
    EXPECT_TRUE(cafe.Get<Button>() == HintHand::LiveControlAt(WindowRectOf(hand).Centre()));
    // Merges all that an object draws into one box. This is stricter than comparing part with
    // part, since the gaps inside the hand count as well.
    const auto extent = [](const Object& object) {
        Rect all;
        for (const Rect& rect : ShownRectsOf(object)) all = all.Union(rect);
        return all;
    };
    EXPECT_TRUE(extent(hand).Intersection(extent(*cafe.FindChild("Plate"))).IsEmpty());
}

TEST_F(MainMenu, ALockedRestaurantTellsItsPriceAndBackClosesThatBeforeOfferingToQuit) {
    EnterZone(0, 3);
    game.TapPath("Map/Restaurant2");
    game.Advance(1);
    EXPECT_TRUE(Says("You have 3/15 keys."));
    // Two popups are at stake: the first press may close the price alone, and only the second, on
    // the bare map, may offer to quit.
    game.Back();
    game.Advance(0.5);
    EXPECT_FALSE(Shows("RestaurantUnlockPanel"));
    EXPECT_FALSE(Shows("QuitPanelController"));
    game.Back();
    game.Advance(0.5);
    EXPECT_TRUE(Shows("QuitPanelController"));
}

TEST_F(MainMenu, CompletingAZoneLeadsByTapsToTheNext) {
    // 125 is the smallest number of keys that leads from zone 0 to zone 1, and restaurant 4 is the
    // last of zone 0, so the zone is complete and the airfield has somewhere to go.
    EnterZone(0, 125);
    const int rubies = Data().Ruby();
    // Has to follow EnterZone, which clears the current chapter that the reward is given for.
    Data().currentChapter = 4;
    Menu().DelayUnlockAndCollectReward();
    game.TapAction("RewardPanelController::OnClickClaim");
    EXPECT_EQ(Data().Ruby(), rubies + 10);
    EXPECT_TRUE(Data().HasRestaurantRewarded(4));

    game.TapAction("SwitchZoneBtn::OnClick");
    game.Advance(0.5);
    EXPECT_EQ(UIController::instance->StackLenght(), 1);
    game.TapAction("ZoneUnlockPanelController::OnClickGo");
    WaitForNextMenu();
    game.Advance(0.5);
    EXPECT_EQ(Prefs().GetInt(ZONE_INDEX), 1);
    EXPECT_TRUE(Says("Lantern Town"));
    EXPECT_TRUE(Data().IsTutorialCompleted(204));
}

TEST_F(MainMenu, AnIslandIsEnteredByASecondTapAndOnlyWithItsKeys) {
    // 300 keys are enough for zone 2 but short of the 435 that zone 3 needs, so Island3 has to
    // refuse and Island1 has to let the player in.
    EnterZone(2, 300);
    game.TapAction("MainMenuController::OnClickZoneBtn");
    game.WaitForScene(SceneNames::ZONES);
    const auto tapTwice = [&](std::string_view island) {
        for (int tap = 0; tap < 2; ++tap) {
            game.Advance(1);
            game.TapPath(island);
        }
    };
    tapTwice("Island3/Body");
    game.Advance(2);
    EXPECT_EQ(game.Look().scene, SceneNames::ZONES);

    // Moves the choice to another island, so that neither of the next two taps can count as the
    // second tap on an island chosen earlier.
    game.TapPath("Island2/Body");
    tapTwice("Island1/Body");
    game.WaitForScene(SceneNames::MAIN_MENU);
    EXPECT_EQ(Prefs().GetInt(ZONE_INDEX), 1);
}

TEST_F(MainMenu, AVideoDoublesEveryLineOfAReward) {
    EnterZone(0, 4);
    const int rubies = Data().Ruby();
    const int puddings = Data().GetItemQuantity(ItemType::Pudding);
    Rewards().Init({.ruby = 10, .items = {{ItemType::Pudding, 1}}, .canDouble = true});
    game.TapAction("RewardPanelController::OnClickWatchAds");
    // The advertisement has to run until it can be closed, and the reward is checked only after it
    // has been. Both lines double: 10 rubies become 20 and one pudding becomes two.
    game.Advance(16);
    game.TapAction("FullScreenAd::OnClickClose");
    game.Advance(1);
    EXPECT_EQ(Data().Ruby(), rubies + 20);
    EXPECT_EQ(Data().GetItemQuantity(ItemType::Pudding), puddings + 2);
}

TEST_F(MainMenu, TheSeventhLevelAsksForARatingAndOthersReopenTheLevelList) {
    GrantKeys(6);
    ComeBackFromWinning(1, 7);
    EXPECT_TRUE(Shows("RateUsController"));
    EXPECT_FALSE(Shows("DetailPanelController"));
    // The same win once more: the rating has been asked for by now, so the list of levels opens in
    // its place.
    ComeBackFromWinning(1, 7);
    EXPECT_FALSE(Shows("RateUsController"));
    EXPECT_TRUE(Shows("DetailPanelController"));
}

TEST_F(MainMenu, RepeatedLossesReopenTheRestaurantOnItsUpgradesWithAHint) {
    GrantKeys(7);
    Data().currentChapter = 1;
    Data().SetGold(100'000);
    // Stands for a run of losses without playing one, while the large sum of gold keeps the price
    // from ruling out an upgrade.
    Prefs().SetInt(LevelLog::CAN_SHOW_UPGRADE, 1);
    Enter(7);
    EXPECT_EQ(Menu().TabIndex(), MenuTab::MACHINES);
    const auto* hand = Find<InstructionCanvasController>();
    ASSERT_TRUE(hand);
    // Compares a distance, as floating-point positions need not agree to the last bit.
    EXPECT_LT(glm::distance(hand->Position(), Find<UpgradeScreen>()->upgradeBtn->Position()), 0.1f);
}

TEST_F(MainMenu, CompletingARestaurantRewardsAndThenAsksForARating) {
    EnterZone(0, 20);
    const int rubies = Data().Ruby();
    Data().currentChapter = 1;
    Menu().DelayUnlockAndCollectReward();
    game.TapPath("Buttons/Zones");  // Leaving now would lose the reward.
    game.TapAction("RewardPanelController::OnClickClaim");
    game.Advance(1);
    EXPECT_FALSE(Menu().isRewarding);
    EXPECT_EQ(Data().Ruby(), rubies + 40);
    EXPECT_TRUE(Shows("RateUsController"));
}

TEST_F(MainMenu, ARestaurantRewardThatTheAppDidNotLiveToGrantWaitsInItsBox) {
    EnterZone(0, 20);
    const int rubies = Data().Ruby();
    Data().currentChapter = 1;
    Menu().DelayUnlockAndCollectReward();
    ASSERT_TRUE(game.AdvanceUntil([&] { return Shows("RewardPanelController"); }));
    game.Advance(2);
    // Ends the app with the reward on show but not claimed. The restaurant must not be marked as
    // rewarded at this point, or the box would have nothing to give after the restart.
    game.Restart(Driver::Ending::Kill);
    EnterQuietMenu(game);
    ASSERT_FALSE(Data().HasRestaurantRewarded(1));

    game.TapPath("Map/Restaurant1");
    game.TapAction("KeyBoxBtnController::OnClickBox");
    game.TapAction("RewardPanelController::OnClickClaim");
    EXPECT_EQ(Data().Ruby(), rubies + 40);
    EXPECT_TRUE(Data().IsUnlimitedEnergy());
    game.Advance(2);
    // Killed a second time, so the checks below see only what had been saved by then. The mark and
    // the rubies have to be saved together: the mark alone would lose the reward, the rubies alone
    // would pay it twice.
    game.Restart(Driver::Ending::Kill);
    Data().LoadLocalData();
    EXPECT_TRUE(Data().HasRestaurantRewarded(1));
    EXPECT_EQ(Data().Ruby(), rubies + 40);
}

TEST_F(MainMenu, TheSideMenuOpensTheSettingsAndClosesAtAnyTouch) {
    Enter();
    game.TapPath("SideMenu/Button");
    game.Advance(0.6);
    // The first opening is ended by a touch and the second by choosing the settings, and the
    // drawer has to be gone after both. The waits let it settle before the next tap or check.
    game.Tap({1300, 60});
    game.Advance(0.6);
    EXPECT_FALSE(game.Look().AtPath("Drawer/Settings"));

    game.TapPath("SideMenu/Button");
    game.Advance(0.6);
    game.TapPath("Drawer/Settings");
    game.Advance(0.6);
    EXPECT_TRUE(Shows("SettingPanelController"));
    EXPECT_FALSE(game.Look().AtPath("Drawer/Settings"));
}

TEST_F(MainMenu, TheSixthLevelBringsTheStarterPackAndThenTheLevelList) {
    GrantKeys(5);
    ComeBackFromWinning(1, 6);
    EXPECT_TRUE(Shows("StarterPackPanelController"));
    // No tap follows the closing of the pack, so the levels tab has to open by itself.
    game.Back();
    game.Advance(1);
    EXPECT_FALSE(Shows("StarterPackPanelController"));
    EXPECT_EQ(Menu().TabIndex(), MenuTab::LEVELS);
}

TEST_F(MainMenu, TheNinthLevelBringsTheTruckAndIceCreamsForTheTenth) {
    GrantKeys(8);
    ComeBackFromWinning(1, 9);
    game.TapAction("TruckTutorial::OnClick");
    for (int hint = 0; hint < 2; ++hint) game.TapAction("FeatureHint::OnClickTut");
    EXPECT_GT(Data().GetItemQuantity(ItemType::IceCream), 0);

    game.Advance(0.5);
    // This press must not lead to the quit prompt; afterwards the plot of the truck has to be
    // within reach on the map.
    game.Back();
    game.Advance(1);
    EXPECT_FALSE(Shows("QuitPanelController"));
    EXPECT_TRUE(game.Look().TappableAt("TruckPlot")) << game.DescribeScreen();
}

TEST_F(MainMenu, AColdStartBringsTheDailyRewardOnceTheSixthLevelIsWon) {
    for (const int keys : {5, 6}) {
        GrantKeys(keys);
        // Written through the returned reference before each load, so that what the first pass
        // left there cannot decide the second.
        DailyOfferController::IsFirstOpenDailyOffer() = false;
        Enter(2);
        EXPECT_EQ(Shows("DailyRewardController"), keys == 6);
    }
}

TEST_F(MainMenu, UnlimitedEnergyFromARewardCountsDown) {
    Enter();
    Rewards().Init({.unlimitedEnergyMinutes = 30});
    game.TapAction("RewardPanelController::OnClickClaim");
    game.Advance(11);
    // 30 minutes are 1800 seconds, so the range runs from 1788 to 1792. That holds the 1789 left
    // after 11 seconds and allows a little for the time that the claim takes.
    EXPECT_NEAR(Data().UnlimitedEnergyDuration(), 30 * 60 - 10, 2);
}

TEST_F(MainMenu, TheDailyOfferOpensByItselfOnceARun) {
    GrantKeys(8);
    Enter(1.5);
    EXPECT_TRUE(Shows("DailyOfferPanelController"));
    Enter(1.5);
    EXPECT_FALSE(Shows("DailyOfferPanelController"));
}

class MapInWindow : public MainMenu, public testing::WithParamInterface<Size2i> {
protected:
    // The size goes to the driver's options, so the game has it from the start and is not resized
    // later.
    MapInWindow() : MainMenu({.app = {.size = GetParam()}}) {}

    // Looks at left and right only, so a node cut at the top or bottom still passes. A node that
    // is not there counts as not seen.
    bool IsWhollySeen(std::string_view path) {
        const View view = game.Look();
        const Node* node = view.AtPath(path);
        return node && node->rect.min.x >= 0 && node->rect.Max().x <= Screen::Size().x;
    }

    /// Whether any of what the object shows lies under the menu's buttons or its bar.
    static bool IsCovered(const Object& object) {
        // Compares each part drawn with each part of the covers, so an object in the gap between
        // two buttons is not taken for covered, as it would be if whole bounds were compared.
        return std::ranges::any_of(ShownRectsOf(object, false), [](const Rect& part) {
            return std::ranges::any_of(std::array{"Buttons", "TopBar"}, [&part](std::string_view cover) {
                return std::ranges::any_of(ShownRectsOf(*FindObject(cover)),
                                           [&part](const Rect& rect) { return !part.Intersection(rect).IsEmpty(); });
            });
        });
    }

    static bool IsInWindow(const Object& object) {
        const Rect window{Vec2(0), Screen::Size()};
        const std::vector<Rect> shown = ShownRectsOf(object, false);
        // The test for emptiness is needed because all_of is true for an empty list, and an object
        // that shows nothing would otherwise count as in the window.
        return !shown.empty() &&
               std::ranges::all_of(shown, [&window](const Rect& part) { return window.Contains(part); });
    }

    /// What stands on the map wholly in the window and yet lies under a button, and each name or count of keys on it
    /// that lies under a button, whether the window's edge cuts it or not, or, unless `mayBeCut`, that the edge cuts.
    static std::vector<std::string> CoveredOnTheMap(bool mayBeCut = true) {
        std::vector<std::string> covered;
        for (const auto& standing : FindObject("Map")->Children())
            if (standing->IsActive() && IsInWindow(*standing) && IsCovered(*standing))
                covered.push_back(standing->name);
        const Rect window{Vec2(0), Screen::Size()};
        for (const Label* label : FindAll<Label>()) {
            const Object& plate = *label->Owner().Parent();
            // A label whose parent has no image gets an empty rectangle, which meets the window
            // nowhere and is therefore skipped.
            const Rect shown = plate.Get<Image>() ? plate.Get<Image>()->WindowBounds() : Rect{};
            if (plate.Path().find("/Map/") == std::string::npos || shown.Intersection(window).IsEmpty()) continue;
            // A plate from x = -20 to 60 is reported for being cut only when `mayBeCut` is false,
            // but under a button it is reported either way.
            if ((!mayBeCut && !window.Contains(shown)) || IsCovered(plate)) covered.push_back(label->PlainText());
        }
        return covered;
    }

    /// In December, with the starter pack on sale, the side column and the bottom row are full of offers.
    void OfferEverything() {
        // Jumps by the difference from the present time, so the clock lands on the chosen day
        // whatever it showed before. The stamp comes second so that it is taken from the new time.
        // Both have to precede the loading of the menu.
        game.Simulation().clock.JumpWallClock(
            DateTime::FromCalendar(2027, 12, 1, 9).SecondsSince(Host().clock->UtcNow()));
        StampNow(StarterPackController::STARTER_PACK_HASH);
    }
};

TEST_P(MapInWindow, ShowsTheCurrentRestaurantAndNoGapAtItsEnds) {
    OfferEverything();
    GrantKeys(20);
    for (int chapter = 1; chapter <= MAX_RESTAURANT; ++chapter) {
        Data().currentChapter = chapter;
        // The zone follows from the chapter, so each restaurant is looked for on the map that
        // holds it.
        Prefs().SetInt(ZONE_INDEX, Zones::OfRestaurant(chapter));
        Enter(2.5);
        DismissPopups(game);
        const Object& current = *FindObject(fmt::format("Restaurant{}", chapter));
        EXPECT_TRUE(IsInWindow(current) && !IsCovered(current)) << chapter;
        EXPECT_EQ(CoveredOnTheMap(), std::vector<std::string>{}) << chapter;
    }

    // Pulls the map far off to one side and then the other. After a single step it has to cover
    // the whole width again: in a window 1280 wide, from 0 or less to 1280 or more.
    for (const float pull : {3000.0f, -3000.0f}) {
        Menu().activeRestaurantCollection->resBackground->content->localPosition.x += pull;
        game.Step();
        const Rect map = FindObject("Map")->Get<Image>()->WindowBounds();
        EXPECT_LE(map.min.x, 0);
        EXPECT_GE(map.Max().x, Screen::Size().x);
    }
    // The last pull was to the left, so the map now rests at its right end, where the airfield
    // stands.
    EXPECT_TRUE(IsWhollySeen("Map/Airfield"));
}

TEST_P(MapInWindow, ComesToRestWithNoNameOrCountCutOrCovered) {
    // Where the current restaurant lies at an end of the map, what stands at the other may well be cut.
    for (const auto& [zone, keys] : {std::pair(2, 330), std::pair(3, 470)}) {
        // The save carries over from one pass to the next, so only the difference is granted: 470
        // - 330 = 140 keys in the second.
        GrantKeys(keys - Data().GetTotalKeyGranted());
        Prefs().SetInt(ZONE_INDEX, zone);
        Enter(2.5);
        DismissPopups(game);
        EXPECT_EQ(CoveredOnTheMap(false), std::vector<std::string>{}) << zone;
    }
}

TEST_P(MapInWindow, TheBottomRowKeepsItsPlatesApartAndItsCaptionsOnThem) {
    OfferEverything();
    GrantKeys(20);
    Enter(2.5);
    DismissPopups(game);
    // The slash at the end keeps out the object itself and any other whose name merely begins the
    // same way.
    const std::string buttons = FindObject("Buttons")->Path() + '/';
    std::vector<std::pair<Object*, std::vector<Rect>>> row;
    // Keeps the buttons whose top edge is in the lower half of the window, which leaves out those
    // higher up. Their rectangles are stored here, before the language changes.
    for (const Button* button : FindAll<Button>())
        if (button->Owner().Path().starts_with(buttons) && WindowRectOf(button->Owner()).min.y > Screen::Size().y / 2)
            row.emplace_back(&button->Owner(), ShownRectsOf(button->Owner()));
    // Without a minimum, a short or empty row would pass the checks below with nothing compared.
    ASSERT_GE(row.size(), 9u);
    for (const auto& [button, parts] : row) {
        for (const auto& [other, otherParts] : row) {
            if (button == other) continue;
            for (const Rect& part : parts)
                for (const Rect& otherPart : otherParts)
                    EXPECT_TRUE(part.Intersection(otherPart).IsEmpty()) << button->Path() << " and " << other->Path();
        }
    }
    // Captions differ in length and script from one language to the next, so each has to fit the
    // same plates.
    for (const Language* language : {&ENGLISH, FindLanguage("de"), FindLanguage("ja")}) {
        Localization::Get().SetLanguage(*language);
        for (const auto& [button, parts] : row) {
            Object* plate = button->FindChild("Plate");
            if (!plate) continue;
            // Off the plate's round ends.
            const Rect room = WindowRectOf(*plate).Grown(-WindowRectOf(*plate).size.y / 3);
            const Label& caption = *plate->FindChild("Caption")->Get<Label>();
            const Rect text = caption.WindowBounds();
            EXPECT_FALSE(caption.Overflows()) << caption.PlainText();
            EXPECT_TRUE(text.min.x >= room.min.x && text.Max().x <= room.Max().x)
                << language->isoCode << ": " << caption.PlainText();
        }
    }
    // The language belongs to an object that every caller shares, so Japanese, the last one tried,
    // would otherwise stay in force.
    Localization::Get().SetLanguage(ENGLISH);
}

// Runs the tests of this fixture once for each size, from the squarest shape, 1024 by 768, to the
// widest, 3440 by 1440. Tests written for the base fixture are not repeated.
INSTANTIATE_TEST_SUITE_P(Shapes, MapInWindow,
                         testing::Values(Size2i(1024, 768), Size2i(1280, 720), Size2i(1920, 1080), Size2i(2520, 1080),
                                         Size2i(2560, 1080), Size2i(3440, 1440)));

}  // namespace

}  // namespace sizzlyn
