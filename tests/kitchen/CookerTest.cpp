/*
 * Checks machines that cook food, hold it finished for a while and may burn it. The COOKERS table
 * feeds every BurningCooker test, so each listed machine goes through burning, throwing away,
 * second chance, boosters and level end with its own expected figures. The Cookers tests cover
 * behaviour of single machines, such as slots, lids, auto-serving and looks. Most tests cook first
 * and then advance simulated time or tap, reading the result from the machine's state, the tally
 * and the messages heard.
 */
#include "engine/scene/Find.h"
#include "foundation/ui/bus/MessageManager.h"
#include "kitchen/cookers/ApplePieMachineController.h"
#include "kitchen/cookers/HauChickenMachineController.h"
#include "kitchen/pizza/IngredientSpritePizzaController.h"
#include "kitchen/pizza/PizzaMachineController.h"
#include "kitchen/trash/TrashBin.h"
#include "tests/kitchen/KitchenTest.h"

namespace sizzlyn {
namespace {

using namespace Sample;
using Kind = StationKind;
using State = MachineStates;

// The defaults describe the common case, so a table row lists only what differs. Rows are filled
// by position: a row that changes burned must also spell out window and violation.
struct Cooker {
    const char* name;
    Kind kind;
    // Seconds that finished food lasts before it burns, looked up by player tier.
    ByTier<float> window{23, 15, 12};
    // Offset from the machine to the point that the condition violation message reports.
    Vec2 violation{0, 1};
    /// The ids under which its food is recorded.
    int burned = BASE, thrown = BASE;
};

// Machines that cook a topping record TOPPING instead of BASE. The steamer is the one row whose
// two ids differ, 18800 when burned and 18900 when thrown, which is why they are separate fields.
const Cooker COOKERS[]{
    {"Bread", Kind::BreadMachine},
    {"Cake", Kind::CakeMachine},
    {"Lobster", Kind::LobsterMachine, {23, 15, 23}},
    {"Waffle", Kind::WaffleMachine},
    {"WhippedCream", Kind::WhippedCreamMachine},
    {"Stew", Kind::StewchickenMachine},
    {"Croissant", Kind::CroissantMachine, {23, 15, 23}},
    {"Crab", Kind::CrabMachineLevelController, {15, 15, 15}, {0, 0}},
    {"ApplePie", Kind::ApplePieMachineController, {23, 15, 12}, {0, 0}},
    {"Pork", Kind::GrillPorkMachine, {23, 15, 12}, {1, 1.5f}, TOPPING, TOPPING},
    {"Sausage", Kind::SausageMachine, {23, 15, 12}, {0, 0}, TOPPING, TOPPING},
    {"SausageLevel", Kind::SausageMachineLevel, {23, 15, 12}, {0, 0}, TOPPING, TOPPING},
    {"Grouped", Kind::ServePlatePizzaController, {23, 15, 12}, {0, 0}, TOPPING, TOPPING},
    {"FestivalOven", Kind::PizzaMachine},
    {"PizzaOven", Kind::PizzaMachineController, {23, 15, 12}, {0, 0}, 17000, 17000},
    {"Steamer", Kind::HauChickenMachineController, {15, 15, 15}, {0, 0}, 18800, 18900},
};

class BurningCooker : public KitchenTest, public testing::WithParamInterface<Cooker> {
protected:
    void Burn() {
        Cook();
        // A failed ASSERT leaves only this helper; the calling test carries on with its next line.
        ASSERT_TRUE(AdvanceUntil([&] { return MachineAt().State() == State::Burned; }));
    }

    void TapMachine() { TapAt(MachineAt().TapPosition()); }
};

TEST_P(BurningCooker, BurnsWhenItsTiersWindowIsOver) {
    for (const PlayerTier tier : {PlayerTier::Struggling, PlayerTier::Normal, PlayerTier::DoingWell}) {
        Open(GetParam().kind, {.tier = tier});
        Cook();
        // Stops 0.1 s short of the window and then steps 0.2 s on, so the burn is pinned to within
        // 0.1 s either side. A window of 15 is checked at 14.9 and 15.1.
        Advance(GetParam().window[tier] - 0.1);
        EXPECT_EQ(MachineAt().State(), State::Completed);
        EXPECT_EQ(MachineAt().ActiveClock()->CurrentActiveClock(), MachineClockController::LATE_BURN_CLOCK);

        Advance(0.2);
        EXPECT_EQ(MachineAt().State(), State::Burned);
        EXPECT_EQ(MachineAt().ActiveClock()->CurrentActiveClock(), MachineClockController::NO_CLOCK);
        EXPECT_EQ(Tally().burnedFoods, std::vector{GetParam().burned});
        const auto messages = Heard(TavroMessageType::OnFoodBurned);
        // Must be an ASSERT, because the lines below index the first message.
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].PositionAt(1), MachineAt().Position() + Vec3(0, 1, 0));
        EXPECT_EQ(messages[0].ComponentAt<Machine>(2), &MachineAt());
    }
}

TEST_P(BurningCooker, OnlyADoubleTapThrowsBurnedFoodAwayAndThenItCooksAgain) {
    Open(GetParam().kind);
    Burn();
    TapMachine();
    // Taps 0.6 s apart do not count as a double tap, so the food stays. The second tap does start
    // a new pair, though: the third follows it after 0.3 s and throws the food away.
    Advance(0.6);
    TapMachine();
    EXPECT_EQ(MachineAt().State(), State::Burned);

    Advance(0.3);
    TapMachine();
    EXPECT_EQ(MachineAt().State(), State::Standby);
    EXPECT_EQ(Tally().throwFoods, std::vector{GetParam().thrown});
    Cook();
}

TEST_P(BurningCooker, ABurnBreaksTheConditionAndTheSecondChanceGivesAFullWindow) {
    Open(GetParam().kind, {.condition = ConditionKind::NothingBurned});
    Burn();
    const auto violations = Heard(TavroMessageType::OnConditionViolate);
    ASSERT_EQ(violations.size(), 1u);
    EXPECT_EQ(Vec2(violations[0].PositionAt(1)), Vec2(MachineAt().Position()) + GetParam().violation);
    // Under this condition the violation message replaces the ordinary burn message; the two are
    // not both sent.
    EXPECT_TRUE(Heard(TavroMessageType::OnFoodBurned).empty());

    MachineAt().BackToWorkingStatus();
    EXPECT_EQ(MachineAt().State(), State::Completed);
    // The second chance gives 15 seconds again, the middle window figure of every row, rather than
    // the little that was left at the burn.
    EXPECT_EQ(MachineAt().TimeRemain(), 15);
}

TEST_P(BurningCooker, BoostersCookAtOnceAndStopTheBurn) {
    Open(GetParam().kind, {.boosters = {ItemType::Instant_Cook, ItemType::Anti_OverCook}});
    Cook();
    EXPECT_FLOAT_EQ(MachineAt().WorkDuration(), 0.06f);
    // 30 s outlasts the longest window in the table, 23, so food that could still burn would have
    // done so.
    Advance(30);
    EXPECT_EQ(MachineAt().State(), State::Completed);
    EXPECT_EQ(MachineAt().ActiveClock()->CurrentActiveClock(), MachineClockController::NO_CLOCK);
    // A cast to a reference throws when the type does not match, so each machine in the table has
    // to be a TimedCooker.
    EXPECT_TRUE(dynamic_cast<TimedCooker&>(MachineAt()).antiOverCookEffect->IsActive());
}

TEST_P(BurningCooker, TheEndOfTheLevelFreezesIt) {
    Open(GetParam().kind);
    Cook();
    Broadcast(TavroMessageType::OnGameEnd);
    Advance(30);
    // Selects the machine directly after the long wait, so that neither the clock nor a selection
    // may move it out of Completed.
    MachineAt().OnSelect();
    EXPECT_EQ(MachineAt().State(), State::Completed);
}

// The row's name becomes the end of the test name, so it must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(, BurningCooker, testing::ValuesIn(COOKERS), [](const auto& info) { return info.param.name; });

using Cookers = KitchenTest;

TEST_F(Cookers, SashimiWaitsForEver) {
    Open(Kind::SashimiMachineController);
    Cook();
    // Longer than any burn window in the table above.
    Advance(40);
    EXPECT_EQ(MachineAt().State(), State::Completed);
    EXPECT_TRUE(Tally().burnedFoods.empty());
}

TEST_F(Cookers, ABinFillsTheFreeSlotsInUseAndFoodStaysWhileEveryPlateIsFull) {
    Open(Kind::BreadMachine, {.upgrades = 2});
    // The third tap finds both slots in use taken. It must not spill into slot 2, which exists but
    // is not open at upgrade 2.
    for (int tap = 0; tap < 3; ++tap) TapStation(BASE);
    EXPECT_EQ(MachineAt(1).State(), State::Working);
    EXPECT_EQ(MachineAt(2).State(), State::Standby);

    // Filling one of the two plates leaves room for a single dish. The first machine takes it, and
    // the second is refused and keeps its food.
    Plates()[0]->StoreCookedFood(BASE);
    Advance(WORK_TIME + 0.1);
    EXPECT_TRUE(MachineAt(0).ServeFood());
    EXPECT_FALSE(MachineAt(1).ServeFood());
    EXPECT_EQ(MachineAt(1).State(), State::Completed);
}

TEST_F(Cookers, AnItemGoesToTheFirstDishThatCanTakeIt) {
    Open(Kind::GrillPorkMachine, {.upgrades = 3});
    Cook();
    // With no base on any plate there is nothing to put the item on, so serving fails.
    EXPECT_FALSE(MachineAt().ServeFood());

    // Plate 0 is empty and plate 1 already has the topping, so the search has to pass both and
    // stop at plate 2.
    Plates()[1]->StoreCookedFood(BASE + TOPPING);
    Plates()[2]->StoreCookedFood(BASE);
    EXPECT_TRUE(MachineAt().ServeFood());
    EXPECT_EQ(Dishes(), (std::vector{0, BASE + TOPPING, BASE + TOPPING}));
}

TEST_F(Cookers, ThePieOvensLidFollowsTheSlotFilledLast) {
    Open(Kind::ApplePieMachineController, {.upgrades = 2});
    const Animator& lid = *Station(MACHINE).Get<MecanimAnimationController>().animator;
    TapStation(BASE);
    Advance(1);
    TapStation(BASE);
    // The first pie was started 1 s before the second. At WORK_TIME + 0.5 it is done while the
    // second still bakes, so the lid stays on; at WORK_TIME + 1.5 both are done and it goes off.
    Advance(WORK_TIME - 0.5);
    ASSERT_EQ(MachineAt(0).State(), State::Completed);
    EXPECT_EQ(lid.State(), "on");
    Advance(1);
    EXPECT_EQ(lid.State(), "off");
}

TEST_F(Cookers, TheFestivalOvenAutoServesOnlyAsThePizzaComesOutAndBakesAgain) {
    Open(Kind::PizzaMachine, {.boosters = {ItemType::AutoServe}});
    Cook();
    // The order arrives after the pizza has come out, so the booster leaves that pizza alone. It
    // is served by hand below, and only the second, finishing while a customer waits, goes out by
    // itself.
    Order({BASE, BASE});
    Step(5);
    EXPECT_TRUE(Tally().servedFoods.empty());

    TapAt(MachineAt().TapPosition());
    TapStation(BASE);
    Advance(WORK_TIME + 0.1);
    EXPECT_EQ(Tally().servedFoods, (std::vector{BASE, BASE}));
}

TEST_F(Cookers, ASteamerAutoServesWheneverItCanAndKeepsOneClockAndOneDish) {
    Open(Kind::HauChickenMachineController, {.boosters = {ItemType::AutoServe}});
    EXPECT_FALSE(MachineAt().FillIngredent()) << "no cook without a dish";
    const std::size_t clocks = FindAll<MachineClockController>().size();
    auto& steamer = Station(MACHINE).Get<HauChickenMachineController>();

    Cook();
    // Only the address is kept, to compare it after throwing the dish away and cooking again: the
    // same object must come back instead of a new one.
    const Food* dish = steamer.activeFood;
    steamer.TossFood();
    Cook();
    EXPECT_EQ(steamer.activeFood, dish) << "a thrown dish goes back to the pool";
    EXPECT_EQ(FindAll<MachineClockController>().size(), clocks);

    // Here the food was finished before the order came, and it is still served without a tap,
    // unlike in the festival oven.
    Order({steamer.HAU_ID});
    Step(2);
    EXPECT_EQ(Tally().servedFoods, std::vector{steamer.HAU_ID});
    EXPECT_TRUE(steamer.IsUnlock());
}

TEST_F(Cookers, APizzaWaitsForAFreeOvenAndLooksRawBakedAndBurned) {
    Open(Kind::PizzaMachineController);
    auto& oven = Station(MACHINE).Get<PizzaMachineController>();
    // Gives the dispenser time to put a raw pizza on its place.
    Advance(0.5);
    const auto crust = [](const Object& object) {
        return object.GetInChildren<IngredientSpritePizzaController>()->foodSprite;
    };
    EXPECT_EQ(crust(*Station(PLATES).root)->ArtName(), "kitchens/cafe/toast_raw");

    Cook();
    EXPECT_EQ(crust(oven.Owner())->ArtName(), "kitchens/cafe/toast");
    // The single oven in use is occupied, so tapping the waiting pizza must leave it where it is.
    TapAt(Station(PLATES).PlatesInUse()[0].position);
    EXPECT_EQ(Dishes(), std::vector{17000}) << "the other ovens are not in use";

    Advance(15.1);
    // Burning shows as a tint on the crust, and the second chance has to restore the plain colour.
    EXPECT_NE(crust(oven.Owner())->color, Color());
    oven.BackToWorkingStatus();
    EXPECT_EQ(crust(oven.Owner())->color, Color());
}

TEST_F(Cookers, AnOvenThatIsOnlyAPictureShowsItsLockUntilItIsInUse) {
    Open(Kind::PizzaMachineController, {.upgrades = 2});
    for (const int index : {1, 2}) {
        // Built by hand rather than from the plan. Indexes count from zero, so at upgrade 2 oven 1
        // is in use and oven 2 shows its lock; neither accepts food.
        auto& oven = Spawn<PizzaMachineBase>();
        oven.id = MACHINE;
        oven.countMachine = index;
        oven.machineSprite = oven.Owner().Add<Image>();
        oven.locked = oven.Owner().AddChild("Lock").Add<Image>();
        Step();
        EXPECT_EQ(oven.locked->IsLive(), index == 2);
        EXPECT_FALSE(oven.FillIngredent());
    }
}

TEST_F(Cookers, AnAnimatorDriverPlaysSkinsAndPauses) {
    auto& driver = Spawn<MecanimAnimationController>();
    // The skeleton sits on a child while the animator sits on its parent, so the fade is read from
    // the child's pose.
    Object& lid = driver.Owner().AddChild("lid");
    driver.animator = driver.Owner().Add<Animator>("kitchen/lid");
    driver.skeletonMecanim = lid.Add<Skeleton>("kitchen/booster");
    driver.SetMachineSkin("AutoServe");
    EXPECT_EQ(driver.skeletonMecanim->SkinName(), "AutoServe");

    driver.Play({"glowing"});
    Advance(0.2);
    driver.Pause();
    const float paused = lid.pose.alpha;
    EXPECT_LT(paused, 1);
    Advance(0.2);
    EXPECT_EQ(lid.pose.alpha, paused);
    driver.Resume();
    Advance(0.2);
    // Resuming continues from the paused point. A restart would only bring the alpha back to about
    // the paused value after the same 0.2 s, not below it.
    EXPECT_LT(lid.pose.alpha, paused);
}

TEST_F(Cookers, TheBinAnnouncesAForbiddenThrowAtMostFourTimesASecond) {
    for (const Kind kind : {Kind::BreadMachine, Kind::ApplePieMachineController}) {
        Open(kind, {.condition = ConditionKind::NothingThrownAway});
        scene->level.game.isPlaying = true;
        // The throws come at 0.3, 0.5 and 0.6 s. The second is silent, being 0.2 s after the
        // announced first. The third is announced, because the gap counts from the last
        // announcement, 0.3 s earlier, and not from the last throw. All three are still tallied.
        for (const double pause : {0.3, 0.2, 0.1}) {
            Advance(pause);
            Find<TrashBin>()->TossTrash(BASE);
        }
        EXPECT_EQ(Tally().throwFoods.size(), 3u);
        EXPECT_EQ(Heard(TavroMessageType::OnConditionViolate).size(), 2u);
    }
}

}  // namespace

}  // namespace sizzlyn
