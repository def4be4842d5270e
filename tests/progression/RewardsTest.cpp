/*
 * Follows the rewards outside the levels: the daily login ladder, the ice cream truck with its
 * tutorials and upgrades, and the achievements. Each test starts in the main menu, acts mostly
 * through taps, and compares the player's data before and after. Waiting times are skipped by
 * moving the wall clock, followed by a short Advance where a running timer has to notice.
 */
#include <fmt/format.h>

#include "engine/input/TapShield.h"
#include "foundation/data/FirebaseServiceController.h"
#include "foundation/data/content/ItemType.h"
#include "menus/hub/MainMenuController.h"
#include "play/level/GameController.h"
#include "progression/FeatureHint.h"
#include "progression/achievements/AchivementController.h"
#include "progression/daily/DailyRewardController.h"
#include "progression/truck/IceCreamController.h"
#include "shop/window/ShopController.h"
#include "tests/progression/ProgressionTest.h"
#include "tools/dev/bot/Bot.h"
#include "tools/driver/OpenLevel.h"

namespace sizzlyn {
namespace {

using enum AchivementID;

class Rewards : public ProgressionTest {
protected:
    Rewards() : ProgressionTest(12) { VisitMenu(game); }

    static int ValueOf(AchivementID id) { return AchivementController::GetCurrentAchivementValue(id); }
    static int IceCreams() { return Data().GetItemQuantity(ItemType::IceCream); }

    void OpenTruck() { game.TapAction("RestaurantCollection::OnClickIceCreamCar"); }
    void SkipTruckTutorials() {
        // Called for its effect and not its answer: asking marks the tutorial as seen, so no hint
        // covers the truck's buttons.
        for (const int id : {IceCreamController::CLAIM_TUTORIAL, IceCreamController::UPGRADE_TUTORIAL})
            Data().HasRestaurantTutorial(id);
    }
};

TEST_F(Rewards, TheLoginLadderMovesOnceADayAndWrapsAfterFourWeeks) {
    const auto table = FirebaseServiceController::GetDailyRewardData().ParseOrDefault<DailyRewardObjects>().DailyReward;
    ASSERT_EQ(table.size(), 28u);
    // Gold, rubies and unlimited energy have ids of their own but are not kept as items. Energy is
    // compared in minutes, and the 30 seconds added make up for time that runs off during the
    // claim: 3590 seconds still give 60.
    const auto holding = [](int id) {
        return id == 100400   ? Data().Gold()
               : id == 100500 ? Data().Ruby()
               : id == 100600 ? (Data().UnlimitedEnergyDuration() + 30) / 60
                              : Data().GetItemQuantity(id);
    };

    // Day 28 is the 29th claim and must pay the first entry again. The panel shows one week at a
    // time, so the tile number is taken modulo 7.
    for (int day = 0; day <= 28; ++day) {
        SCOPED_TRACE(day);
        const TavroReward& due = table[day % 28];
        const int before = holding(due.ItemID);
        Find<MainMenuController>()->DislayDailyReward();
        game.TapPath(fmt::format("Day{}/Tile", day % 7 + 1));
        TakeReward();
        EXPECT_EQ(holding(due.ItemID) - before, due.Quantity);
        EXPECT_FALSE(DailyRewardController::CanClaimReward());
        // Days that are missed cost nothing.
        JumpClock(day == 3 ? 4 * DAY : DAY);
    }
}

TEST_F(Rewards, TheTruckTeachesItsClaimAndCountsTheTimeAway) {
    const int before = IceCreams();
    OpenTruck();
    game.TapAction("FeatureHint::OnClickTut");
    EXPECT_EQ(IceCreams(), before + 5);
    game.TapAction("FeatureHint::OnClickTut");
    game.Advance(10);
    EXPECT_NEAR(Data().IceCreamDuration(), 4 * HOUR - 10, 2);
    JumpClock(HOUR);
    game.Advance(1.1);
    EXPECT_NEAR(Data().IceCreamDuration(), 3 * HOUR - 11, 2);

    // Two short of the 20 that fit, so the next claim has to stop at the limit instead of adding
    // its whole batch. The save makes this stock outlast the relaunch.
    Data().AddItem(ItemType::IceCream, 18 - IceCreams());
    Data().SaveData(false);
    Relaunch(3 * HOUR);
    VisitMenu(game);
    EXPECT_TRUE(Shows("TruckPlot/Ready"));
    OpenTruck();
    game.TapAction("IceCreamController::OnBtnClaimClick");
    EXPECT_EQ(TextAt("Stock/Text"), "20/20");

    JumpClock(4 * HOUR);
    game.Advance(1.1);
    EXPECT_EQ(TextAt("Timer/Time"), "Full");
    EXPECT_FALSE(Shows("Panel/Claim") || Shows("FeatureHint"));
}

TEST_F(Rewards, TheTrucksHintTakesNoTapUntilItHasSettled) {
    const int before = IceCreams();
    OpenTruck();
    ASSERT_TRUE(game.AdvanceUntil([] { return Find<FeatureHint>() != nullptr; }));
    // The truck has sprung open by then, and its hint has not.
    game.Advance(0.1);
    const View view = game.Look();
    const auto hole = std::ranges::find_if(
        view.nodes, [](const Node& node) { return node.control && node.control->action == "FeatureHint::OnClickTut"; });
    ASSERT_NE(hole, view.nodes.end());
    // Taps the bare position, as a player would whose finger is already on its way. The same spot
    // must work once the hint has settled. The iterator points into view, which therefore has to
    // stay alive until the last tap.
    game.Tap(hole->rect.Centre());
    EXPECT_EQ(IceCreams(), before) << "a tap meant for the truck claimed through a hint that was not yet in view";

    game.Advance(SETTLE_SECONDS);
    game.Tap(hole->rect.Centre());
    EXPECT_EQ(IceCreams(), before + 5);
}

TEST_F(Rewards, AClaimBeforeTheTruckTeachesItPaysOnceNowAndOnTheNextVisit) {
    const int before = IceCreams();
    OpenTruck();
    game.Advance(0.1);
    // Claims directly, before the hint has appeared. The claim tutorial is not used up by this: it
    // stays away while the truck is empty and comes back four hours later, when its tap pays the
    // second batch of 5.
    Find<IceCreamController>()->OnBtnClaimClick();
    game.Advance(1);
    game.TapAction("FeatureHint::OnClickTut");  // The upgrade is taught after the first claim.
    EXPECT_FALSE(Shows("FeatureHint"));

    game.Back();
    game.Advance(1);
    OpenTruck();
    game.Advance(1);
    EXPECT_FALSE(Shows("FeatureHint"));
    EXPECT_EQ(IceCreams(), before + 5);

    JumpClock(4 * HOUR);
    game.Back();
    game.Advance(1);
    OpenTruck();
    game.TapAction("FeatureHint::OnClickTut");
    EXPECT_EQ(IceCreams(), before + 10);
}

TEST_F(Rewards, AnUpgradeCallsOffTheClaimTutorialThatWasToShow) {
    // Long enough away for the truck to be ready still after the upgrade.
    JumpClock(5 * HOUR);
    Data().SetRuby(150);
    OpenTruck();
    game.Advance(0.1);
    // Upgrading while the claim hint is still on its way must cancel that hint, even though the
    // truck could be claimed.
    Find<IceCreamController>()->OnBtnUpgradeClick();
    game.Advance(1);
    EXPECT_EQ(Data().IceCreamTimeLevel(), 1);
    EXPECT_FALSE(Shows("FeatureHint"));
}

TEST_F(Rewards, TheTruckIsUpgradedSixTimesForRubies) {
    SkipTruckTutorials();
    OpenTruck();
    Data().SetRuby(149);
    game.TapAction("IceCreamController::OnBtnUpgradeClick");
    EXPECT_TRUE(Find<ShopController>()->rubyPanelContainer->IsActive());
    game.Back();

    // The exact sum of all six prices, so a balance of 0 at the end shows that each step took its
    // own price. The first step shortens the wait from 4 hours to 3 hours 45 minutes.
    Data().SetRuby(150 + 200 + 250 + 300 + 350 + 400);
    game.TapAction("IceCreamController::OnBtnUpgradeClick");
    EXPECT_EQ(TextAt("icecream_wait/Now"), "03h45'");
    EXPECT_EQ(TextAt("icecream_batch/Next"), "11");
    for (int level = 2; level <= 6; ++level) game.TapAction("IceCreamController::OnBtnUpgradeClick");
    game.Advance(4.5);
    EXPECT_EQ(Data().Ruby(), 0);
    EXPECT_EQ(TextAt("icecream_storage/Now"), "max");
    EXPECT_FALSE(Shows("Panel/Upgrade"));
}

TEST_F(Rewards, AnAchievementPaysTierAfterTierAndThenGoesToTheEnd) {
    AchivementController::AddAchivementProgress(Achivement_19, 1000);
    VisitMenu(game);
    EXPECT_TRUE(Shows("SideMenu/Button/Badge"));

    const int rubies = Data().Ruby();
    game.TapPath("SideMenu/Button");
    game.TapPath("AchievementsSlot/Achievements");
    // Progress of 1000 covers all three tiers, so the same row can be claimed three times, for 3,
    // 6 and 12 rubies. Rows are numbered from 0, which makes Achivement_19 row 18. Once finished
    // it moves out of view.
    for (int tier = 0; tier < 3; ++tier) game.TapPath("18/Claim");
    game.Advance(0.5);
    EXPECT_EQ(Data().Ruby(), rubies + 3 + 6 + 12);
    EXPECT_FALSE(Shows("18") || Shows("SideMenu/Button/Badge"));

    Relaunch(1);
    EXPECT_EQ(AchivementController::TiersClaimed(Achivement_19), 3);
    EXPECT_EQ(AchivementController::GetAchivementCount(), 26);
}

TEST_F(Rewards, PlayingCountsTowardsTheAchievements) {
    Data().SetLevelState(1, 3, 0);
    OpenLevel(game, {1, 3});
    Bot(game).Play();
    ASSERT_TRUE(game.AdvanceUntil([] { return Find<GameController>()->isEndGame; }));
    const int served = static_cast<int>(Find<GameController>()->run.servedFoods.size());
    EXPECT_GT(served, 0);
    // The served dishes are split between two achievements, so only their sum equals the number
    // served, while Achivement_26 counts them all.
    EXPECT_EQ(ValueOf(Achivement_1) + ValueOf(Achivement_3), served);
    EXPECT_EQ(ValueOf(Achivement_26), served);
    EXPECT_GT(ValueOf(Achivement_15), 0);
    EXPECT_EQ(ValueOf(Achivement_2), 1);

    GrantKeys(20);
    // Written straight into the data without playing, so the values below can only come from the
    // menu visit that follows.
    Data().SetLevelState(1, 20, 2);
    VisitMenu(game);
    EXPECT_EQ(ValueOf(Achivement_23), 2);
    EXPECT_EQ(ValueOf(Achivement_24), 0);
}

}  // namespace

}  // namespace sizzlyn
