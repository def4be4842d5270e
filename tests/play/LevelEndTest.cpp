/*
 * Follows a level to its end and beyond: win, loss, the offers to continue, pausing, quitting and
 * the hand-over to the next scene. A test shapes level and plan first, then opens the scene, since
 * building reads them as they stand. EagerAds replaces the ad service and pays at once, optionally
 * leaving a video on the screen. Results are read from three places: the labels shown, the saved
 * data and preferences, and the record that the menu picks up.
 */
#include "engine/Host.h"
#include "engine/input/TapShield.h"
#include "engine/scene/Find.h"
#include "foundation/ui/panels/UIController.h"
#include "play/LevelServices.h"
#include "play/panels/EndGameItemPanel.h"
#include "play/panels/UseItemPanel.h"
#include "scenes/level/LevelPanels.h"
#include "sdk/ads/inhouse/FullScreenAd.h"
#include "shop/exchanges/BuyOrWatchAdsItemPanel.h"
#include "tests/play/LevelTest.h"
#include "tests/support/SampleContent.h"

namespace sizzlyn {
namespace {

constexpr std::string_view USE_ITEM = "UseItemPanel::OnClickUseItem";

/// Always has an ad, and rewards at once.
struct EagerAds final : Component, ILevelAds {
    bool IsRewardVideoAdsReady() override { return true; }
    bool CanShowAds(std::string_view) override { return true; }
    void ShowVideoReward(std::function<void()> reward, std::function<void()>) override {
        // The video goes up before the reward is paid, so whatever the reward sets off already
        // finds it on the screen.
        if (staysAfterPaying) video = ActiveSceneRoot().AddChild("Video").Add<FullScreenAd>();
        reward();
    }
    void OnWatchAdsCompleted(std::string_view name) override { watched = name; }
    void ResetTimeStamp() override {}
    bool CanShowIntersAds(int, int, int kind) override {
        asked.push_back(kind);
        return true;
    }
    void ShowInterstitial(std::function<void()>) override {}

    /// As the back end's own videos do, which are closed by the player once they have paid.
    bool staysAfterPaying = false;
    Ref<FullScreenAd> video;
    std::string watched;
    std::vector<int> asked;
};

class LevelEnd : public LevelTest {
protected:
    // Short enough that a test which serves nobody soon reaches the end of the level.
    LevelEnd() { level.limit[0] = 5; }

    // The prefab is swapped after opening, because Game reads the scene that opening builds.
    void OpenWithOffers() {
        OpenAndStart();
        Game().itemPanel->buyOrWatchPanelPrefab = AddUseItemPanel;
    }
};

TEST_F(LevelEnd, AWinHandsItsGoldToTheMenuAndAVideoDoublesIt) {
    // A bun is worth 3 gold, so one dish meets the goal. The video then doubles the 3 to 6.
    level.objective[0] = 3;
    Data().SetLevelState(1, 3, 1);
    Data().SetEnergy(2);
    // A loss is counted under this key, and the win must remove it.
    Prefs().SetInt("3.11", 4);
    // Subscribed before the level opens, or the start message would be missed.
    const Overheard starts(TavroMessageType::OnGameStart), wins(TavroMessageType::OnWinGame);
    const EagerAds& ads = Spawn<EagerAds>();
    OpenWithOffers();
    AwaitCustomers(1);
    Serve(BUN);

    Press("WinPanelController::OnClickShowRewardedVideo");
    EXPECT_EQ(TextAt("Gold/Amount"), "6");
    EXPECT_TRUE(AwaitShown("Cards/Key", 1));
    EXPECT_EQ(ads.watched, "x2Win");
    Press("WinPanelController::OnClickContinue");
    // A back key straight after Continue must not leave the level twice: one interstitial is asked
    // for, and one win is announced.
    Back();
    EXPECT_EQ(ads.asked, std::vector{InterstitialKind::AFTER_LEVEL});

    EXPECT_EQ(Levels().collectedGold, 6);
    EXPECT_EQ(Levels().lastestPassedLevel->Id(), level.Id());
    EXPECT_EQ(Data().Energy(), 3);
    EXPECT_FALSE(Prefs().HasKey("3.11"));
    EXPECT_EQ(starts.messages.size(), 1u);
    EXPECT_EQ(wins.messages.size(), 1u);
    EXPECT_EQ(NextScene(), "MainMenu");
}

TEST_F(LevelEnd, ALossIsRecordedAndAReplayCostsOneEnergy) {
    Levels().lastestLoseLevel = std::make_shared<LevelData>(level);
    Levels().AddItem(ItemType::AutoServe);
    Data().SetEnergy(0);
    Open();

    Press("BuyOrWatchAdsItemPanel::OnClickClose");
    // Without energy this opens the energy panel instead of leaving, and the lose panel must be
    // intact once that is closed.
    Press("LosePanelController::OnClickReplay");
    EXPECT_EQ(TextAt("Objective/Progress"), std::nullopt) << "hidden behind the energy panel";
    Press("EnergyPanel/Panel/Close");
    EXPECT_EQ(TextAt("Objective/Progress"), "0/10");
    EXPECT_EQ(Prefs().GetInt("3.11"), 1);
    EXPECT_EQ(Prefs().GetInt("CanShowUpgrade"), 1);
    EXPECT_EQ(Levels().playedLevelData->result, 0);
    EXPECT_EQ(Levels().playedLevelData->loseType, ItemType::Double_Coin);
    EXPECT_EQ(Levels().playedLevelData->UsedBoosterList, std::vector{ItemType::AutoServe});
    EXPECT_TRUE(Levels().items.empty());

    Data().SetEnergy(2);
    Press("LosePanelController::OnClickReplay");
    // The second key press must not be charged: energy goes from 2 to 1, not to 0.
    Back();
    EXPECT_EQ(Data().Energy(), 1);
    EXPECT_EQ(NextScene(), "Replay");
}

TEST_F(LevelEnd, ThreeContinuesAreFreeAndThereIsNoFourth) {
    // Three continues stretch play to 5 + 3 * 20 = 65 seconds, longer than the usual patience of
    // 30.
    level.customerWaitTime[0] = 200;
    OpenWithOffers();
    for (int taken = 1; taken <= 3; ++taken) {
        Press(USE_ITEM);
        EXPECT_EQ(Data().GetItemQuantity(ItemType::Add_Seconds), 3 - taken);
        // The time had run out, so what remains is exactly the 20 seconds just added.
        EXPECT_EQ(TextAt("Limit/Text"), "20");
    }
    // Puts one back in stock, so that an empty stock cannot be the reason why no fourth offer
    // comes.
    Data().AddItem(ItemType::Add_Seconds, 1);
    EXPECT_TRUE(AwaitShown("LosePanel"));
}

TEST_F(LevelEnd, ExtraCustomersCanTurnALossIntoAWin) {
    level.objectiveType[0] = ObjectiveKind::Dishes;
    level.limitType[0] = LimitKind::Customers;
    // All three customers are needed for the goal, so letting them go unserved loses the level
    // unless more are added.
    level.objective[0] = level.limit[0] = 3;
    OpenWithOffers();
    Press(USE_ITEM);
    AwaitCustomers(3);
    for (int i = 0; i < 3; ++i) Serve(BUN);
    EXPECT_TRUE(AwaitShown("WinPanel", 6));
    // Five gold of combo and five for each of the three dishes make 20.
    EXPECT_EQ(Levels().collectedGold, 5 + 3 * 5);
}

TEST_F(LevelEnd, ASecondChanceRevivesBurnedFoodAndRearmsTheWarning) {
    level.conditionType[0] = ConditionKind::NothingBurned;
    // Replaces the fixture's 5 seconds, so that the condition ends the level and not the clock.
    level.limit[0] = 60;
    const Overheard warnings(TavroMessageType::OnConditionViolate);
    const auto& burned = Spawn<StillMachine>(BUN, MachineStates::Burned);
    // One second left is the edge: this dish goes back to cooking with the burned one, while 1.1
    // seconds is left alone.
    const auto& nearly = Spawn<StillMachine>(BUN, MachineStates::Completed, 1);
    const auto& fine = Spawn<StillMachine>(BUN, MachineStates::Completed, 1.1f);
    OpenWithOffers();
    // Reports the violation twice, of which one warning may come. The second chance rearms it, so
    // two rounds give two warnings and not four.
    const auto burn = [this] {
        Game().OnFoodBurned(BUN);
        Game().SendMessageBurnedViolate({});
        Game().SendMessageBurnedViolate({});
    };

    burn();
    Press(USE_ITEM);
    EXPECT_EQ(burned.state, MachineStates::Working);
    EXPECT_EQ(nearly.state, MachineStates::Working);
    EXPECT_EQ(fine.state, MachineStates::Completed);

    burn();
    Press("UseItemPanel::OnClickClose");
    EXPECT_TRUE(AwaitShown("LosePanel", 2));
    EXPECT_EQ(warnings.messages.size(), 2u);
}

TEST_F(LevelEnd, ASecondChanceCalmsThoseWhoWaitButNotOneWhoHasLeft) {
    level.conditionType[0] = ConditionKind::NobodyUnserved;
    level.limit[0] = 60;
    // Keeps the customers apart, so the first runs out of patience while the second still waits.
    level.customerIntervals[0] = 4;
    OpenWithOffers();
    const auto customers = AwaitCustomers(2);
    Press(USE_ITEM);
    // The first is beyond recall and takes no dish, though the level goes on.
    EXPECT_FALSE(customers[0]->CheckFood(BUN));
    EXPECT_GT(customers[1]->RemainTime(), 29);
    // Time enough for the customer who left to be counted against the player again, which must not
    // happen.
    Advance(4);
    EXPECT_TRUE(Game().isPlaying);
}

TEST_F(LevelEnd, TheTestersButtonWinsDespiteABrokenCondition) {
    level.conditionType[0] = ConditionKind::NothingThrownAway;
    OpenAndStart();
    EXPECT_FALSE(Shows("Canvas/Cheat"));
    // Breaks the condition first, so the win below has to override it.
    Game().OnPlayerThrowFood(BUN);
    Game().OnClickCompleteLevel();
    EXPECT_TRUE(AwaitShown("WinPanel", 3));
}

TEST_F(LevelEnd, AnEventLevelReadsItsOwnRestaurantAndHandsNothingToTheMenu) {
    RestaurantData fair = SampleRestaurant(FIRST_EVENT_CHAPTER, {}, {SampleIngredient(BUN)});
    UseRestaurant(fair);
    level.chapter = fair.id;
    // Marks the plan as an event, which keeps the gold and the win count from being handed on,
    // although the level is won.
    plan.isEvent = true;
    OpenAndStart();
    Press("GameController::OnClickPause");
    Advance(0.5);
    EXPECT_EQ(TextAt("Pause/Level"), "Pizza Festival 1-1");

    Back();
    Game().OnClickCompleteLevel();
    EXPECT_TRUE(AwaitShown("WinPanel", 3));
    EXPECT_EQ(Levels().collectedGold, 0);
    EXPECT_EQ(Classifier().winCount, 0);
}

TEST_F(LevelEnd, PausingFreezesTheLevelUnlessAnAdIsUp) {
    level.limit[0] = 60;
    Open();
    Advance(3);
    // Too early for the pause: the goals card still owns the back key, so time runs on.
    Back();
    EXPECT_EQ(Time::Scale(), 1) << "the goals card holds the back key";

    Advance(1.1);
    // Leaving the app for an ad must not freeze the level.
    Game().isShowAds = true;
    engine.SetPaused(true);
    EXPECT_EQ(Time::Scale(), 1);
    // Once the ad is over, returning to the app is enough to pause: play time stands still for
    // three seconds and the pause panel names the level.
    Game().isShowAds = false;
    engine.SetPaused(false);
    Step();
    const float playTime = Game().run.playTime;
    Advance(3);
    EXPECT_EQ(Game().run.playTime, playTime);
    EXPECT_EQ(TextAt("Pause/Level"), "Pizzeria 1-1");

    Back();
    Advance(0.3);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(Shows("PausePanel"));
}

TEST_F(LevelEnd, TheContinueOfferTakesNoTapUntilItHasSettled) {
    Open();
    ASSERT_TRUE(AdvanceUntil([] { return Find<BuyOrWatchAdsItemPanel>() != nullptr; }));
    const Ref<Object> use = Find<BuyOrWatchAdsItemPanel>()->useItem;
    // The offer appears in the middle of play, so a tap at this moment has to be ignored and the
    // stock stays at 3.
    Tap(*use);
    ASSERT_EQ(Data().GetItemQuantity(ItemType::Add_Seconds), 3) << "a tap meant for the kitchen spent a booster";

    // The same tap on the same button counts once the panel has settled, and takes one.
    Advance(SETTLE_SECONDS);
    Tap(*use);
    EXPECT_EQ(Data().GetItemQuantity(ItemType::Add_Seconds), 2);
}

/// Each way of taking a continue from the offer, with the stock that shows it.
class ContinueRoads : public LevelEnd, public testing::WithParamInterface<std::pair<std::string_view, int>> {};

TEST_P(ContinueRoads, LeaveTheLevelToPauseWhenTheAppIsLeft) {
    const auto [action, stock] = GetParam();
    Spawn<EagerAds>();
    Data().ClaimFree(ItemType::Add_Seconds);
    // The row's stock decides which button the offer shows: one to use, or none, so that buying or
    // watching is offered.
    Data().AddItem(ItemType::Add_Seconds, stock);
    // Exactly the price, which must be enough.
    Data().SetRuby(BuyOrWatchAdsItemPanel::PRICE);
    Open();
    Press(action);
    // Play resumes only after a warm-up, and the pause is tested from there.
    ASSERT_TRUE(AdvanceUntil([this] { return Game().isPlaying; }));

    engine.SetPaused(true);
    EXPECT_EQ(Time::Scale(), 0);
    Advance(0.5);
    EXPECT_TRUE(Shows("PausePanel"));
}

INSTANTIATE_TEST_SUITE_P(Each, ContinueRoads,
                         testing::Values(std::pair{"BuyOrWatchAdsItemPanel::OnClickUseItem", 1},
                                         std::pair{"BuyOrWatchAdsItemPanel::OnClickBuyAndUseItem", 0},
                                         std::pair{"BuyOrWatchAdsItemPanel::OnClickWatchAds", 0}));

TEST_F(LevelEnd, AVideoThatPaysBeforeItIsClosedKeepsTheLevelFrozenUntilItGoes) {
    // The reward arrives here while the video is still up, so the continue is granted but must not
    // start yet.
    EagerAds& ads = Spawn<EagerAds>();
    ads.staysAfterPaying = true;
    Open();
    Press("BuyOrWatchAdsItemPanel::OnClickWatchAds");
    const float playTime = Game().run.playTime;
    // Longer than the warm-up after a continue.
    Advance(5);
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_FALSE(Game().isPlaying);
    EXPECT_EQ(Game().run.playTime, playTime);
    // Leaving and returning during the video must not put the pause panel up behind it.
    engine.SetPaused(true);
    engine.SetPaused(false);
    Advance(0.5);
    EXPECT_FALSE(Shows("PausePanel"));

    // Stands for the player closing the video. Play resumes only now, with the bonus time it paid
    // for.
    ads.video->DestroyObject();
    ASSERT_TRUE(AdvanceUntil([this] { return Game().isPlaying; }));
    EXPECT_GT(Game().run.bonusTime, 0);
    // Ordinary pausing must work again after the video.
    engine.SetPaused(true);
    EXPECT_EQ(Time::Scale(), 0);
}

TEST_F(LevelEnd, QuittingSpendsTheBoostersAndLeavesNothingLocked) {
    Levels().AddItem(ItemType::AutoServe);
    Open();
    Press("GameController::OnClickPause");
    Press("PausePanelController::OnClickExit");
    Press("PausePanelController::OnClickQuit");
    EXPECT_EQ(NextScene(), "MainMenu");
    // Quitting is recorded under its own key, apart from the one that counts a loss.
    EXPECT_EQ(Prefs().GetInt("3.10"), 1);
    EXPECT_TRUE(Levels().items.empty());
    // The time scale and the back key are shared beyond the level, so a freeze left by the pause
    // would carry over to the next scene.
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(UIController::instance->CanBack());
}

TEST_F(LevelEnd, ATooltipStaysUntilTheNextTouch) {
    Open();
    Press("TooltipController::OnClickObjectiveTips");
    Advance(1);
    EXPECT_EQ(TextAt("ObjectiveTip/Description"), "Earn 10 coins");
    // Any spot will do; the touch need not hit the tooltip.
    Tap(Vec2(5, 500));
    EXPECT_FALSE(Shows("ObjectiveTip"));
}

}  // namespace
}  // namespace sizzlyn
