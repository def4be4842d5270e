/*
 * Plays kitchens in simulated time to check how dishes merge, are served, tossed and paid for, how
 * long customers wait, and when hints show. Settings on level and plan are made first, because
 * Open starts the level with them. After that AwaitCustomers, Serve and Advance drive the game,
 * and results are read from Game().run, the customers or the text on screen.
 */
#include "engine/scene/Find.h"
#include "play/LevelServices.h"
#include "play/customers/SeatController.h"
#include "play/effects/ComboBarController.h"
#include "play/effects/Flight.h"
#include "play/food/ComonFood.h"
#include "play/hints/HintChoice.h"
#include "play/hints/InstructionController.h"
#include "tests/play/LevelTest.h"
#include "tests/support/SampleContent.h"

namespace sizzlyn {
namespace {

struct Trash final : Component, ITrashBin {
    void TossTrash(int foodId) override { tossed.push_back(foodId); }
    bool IsApplePieBin() const override { return false; }
    std::vector<int> tossed;
};

struct Plate final : Component, IServePlate {
    Vec3 TapPosition() const override { return Position(); }
    Food* HeldFood() const override { return food; }
    Ref<Food> food;
};

template <class Kind>
struct Bin final : Component, Kind {
    explicit Bin(int foodId) : foodId(foodId) {}
    Vec3 TapPosition() const override { return Position(); }
    int FoodId() const override { return foodId; }
    int foodId;
};

class Serving : public LevelTest {
protected:
    // Changes index 0 only and must run before Open. In the wave text an underscore parts the
    // customers and a digit is one dish: "12_12" is two customers who both order BUN and BUN +
    // HAM.
    void UseWave(const std::string& wave, int customers) {
        level.waves[0] = wave;
        level.limitType[0] = LimitKind::Customers;
        level.limit[0] = customers;
    }
};

TEST_F(Serving, DishesMergeOnlyAlongRecipesAndAreReused) {
    Open();
    Food& bun = Cook(BUN);
    EXPECT_EQ(bun.MergeFood(EGG), nullptr);
    EXPECT_EQ(bun.MergeFood(HAM + EGG), nullptr) << "the right sum of the wrong ingredients";
    // Merging returns another dish and switches the bun's object off. The next BUN cooked must be
    // that same object, which is why addresses are compared below.
    EXPECT_EQ(bun.MergeFood(HAM)->FoodId(), BUN + HAM);
    EXPECT_FALSE(bun.Owner().IsActive());
    EXPECT_EQ(&Cook(BUN), &bun);
}

TEST_F(Serving, OnlyAQuickSecondTapThrowsAnUnwantedDishAway) {
    Open();
    const Trash& trash = Spawn<Trash>();
    Food& dish = Cook(BUN + HAM);
    EXPECT_FALSE(dish.OnClick());
    // Thirty frames are too long for a double tap, so the tap after them counts as a new first
    // one. The tap 29 frames later then succeeds, although 59 frames have passed since the very
    // first.
    Step(30);
    EXPECT_FALSE(dish.OnClick());
    Step(29);
    EXPECT_TRUE(dish.OnClick());
    EXPECT_EQ(trash.tossed, std::vector{BUN + HAM});
    EXPECT_FALSE(Cook(BUN + HAM).OnClick()) << "the next dish from the pool starts untapped";
}

TEST_F(Serving, TheLeastPatientIsServedFirstAndToppedUp) {
    UseWave("12_12", 2);
    Open();
    const auto customers = AwaitCustomers(2);
    // Patience has to fall by more than the 6 seconds of a top-up first, or the cap at full
    // patience would cut the gain short.
    Advance(18);
    const float before = customers[0]->RemainTime();
    Serve(BUN);
    EXPECT_EQ(customers[0]->foodOrders, std::vector{BUN + HAM});
    EXPECT_NEAR(customers[0]->RemainTime(), before + 6 - 0.25f, 0.05f);

    Serve(BUN + HAM);
    EXPECT_EQ(customers[1]->foodOrders, std::vector{BUN}) << "now the other one has less";
    EXPECT_EQ(Game().run.totalGold, 9);
}

TEST_F(Serving, OnlyAPromptOrderEarnsAHeartWhichFliesToTheBoard) {
    UseWave("1_1", 2);
    level.objectiveType[0] = ObjectiveKind::Hearts;
    Open();
    AwaitCustomers(2);
    Serve(BUN);
    Advance(16);
    Serve(BUN);
    EXPECT_EQ(Game().run.totalHeart, 1);
    EXPECT_EQ(TextAt("Objective/Bar/Text"), "1/10");
}

TEST_F(Serving, ATopUpStopsAtFullPatienceAndTheHeartShowsOnlyAboveHalf) {
    UseWave("12", 1);
    level.objectiveType[0] = ObjectiveKind::Hearts;
    Open();
    CustomerController& customer = *AwaitCustomers(1)[0];
    const Object& heart = *customer.seatTarget->heartIcon;
    EXPECT_TRUE(heart.IsActiveSelf());

    Advance(2);
    Serve(BUN);
    EXPECT_NEAR(customer.RemainTime(), customer.WaitTime(), 0.1f);

    Advance(16);
    EXPECT_FALSE(heart.IsActiveSelf());
    customer.OnIceCreamActive();
    Step();
    EXPECT_TRUE(heart.IsActiveSelf());
}

TEST_F(Serving, CombosPayFromTheThirdDishWrapAfterTheFifthAndTimeOut) {
    UseWave("111_111_111", 3);
    Levels().AddItem(ItemType::Double_Coin);
    Open();
    AwaitCustomers(3);
    // These are running totals: dishes three, four and five add 5, 10 and 20. The sixth starts a
    // new combo, so the eighth is its third dish and adds 5 again.
    for (const int comboGold : {0, 0, 5, 15, 35, 35, 35, 40}) {
        Serve(BUN);
        EXPECT_EQ(Game().run.comboGold, comboGold);
    }
    Advance(2.6);
    EXPECT_EQ(Game().comboBar->Combo(), 3);
    Advance(0.3);
    EXPECT_EQ(Game().comboBar->Combo(), 0);
    // Eight buns at 3 gold make 24, which the item doubles to 48. The 40 combo gold is added
    // undoubled, giving 88.
    EXPECT_EQ(TextAt("Objective/Bar/Text"), "88/10");
}

TEST_F(Serving, NobodyWalksOutOfANewPlayersFirstLevels) {
    UseRestaurant(SampleRestaurant(1, {}, {SampleIngredient(BUN)}));
    level.chapter = 1;
    UseWave("1", 1);
    Open();
    const auto customers = AwaitCustomers(1);
    Advance(40);
    EXPECT_TRUE(customers[0]->IsWaiting());
}

TEST_F(Serving, ALeavingCustomerLeavesTheNextOnesBoardAlone) {
    UseWave("1_1_1_1_1", 5);
    // Fast customers without intervals bring the fifth to the freed seat quickly, while the one
    // who was served may still be clearing its order board.
    level.customerSpeed[0] = 60;
    level.customerIntervals[0] = 0;
    Open();
    AwaitCustomers(4);
    Serve(BUN);
    Advance(4);
    for (const CustomerController* customer : AwaitCustomers(4))
        EXPECT_TRUE(customer->seatTarget->orderBoard->IsActive() && !customer->seatTarget->tickIcon->IsActive());
}

TEST_F(Serving, AStoppedWaveGivesBackTheSeatThatItHadReserved) {
    UseWave("1_1_1_1", 4);
    level.customerIntervals[0] = 3;
    Open();
    // The level's own wave is cut off between two customers. If the seat meant for the next one
    // stayed taken, the fourth newcomer could sit down only after another had left, and the front
    // customer's patience would be low by then.
    Advance(1);
    CustomerFactory::instance->SpawnAdditionWave(4);
    EXPECT_GT(AwaitCustomers(4).front()->RemainTime(), 15) << "the fourth did not have to wait for a seat";
}

TEST_F(Serving, AWalkThroughsCustomerIsServedBeforeTheLevelStarts) {
    plan.isTut = true;
    Open();
    Ref<CustomerController> guest;
    // The guest starts with 0.4 of a 30 second wait, hence the 12 seconds expected once its object
    // is switched on.
    BuildWhole([&] { guest = AddScriptedCustomer(*scene, {.seat = 1, .order = {BUN}, .waitTimePercent = 0.4f}); });
    Advance(5);
    EXPECT_TRUE(CustomerFactory::instance->ActiveCustomers().empty());

    guest->Owner().SetActive(true);
    EXPECT_NEAR(AwaitCustomers(1)[0]->RemainTime(), 12, 0.1f);
    Serve(BUN);
    EXPECT_EQ(Game().run.totalGold, 3);
    EXPECT_FALSE(Game().isPlaying);

    Game().ManualStartGameLoop();
    Advance(0.6);
    EXPECT_TRUE(Game().isPlaying);
}

TEST_F(Serving, AFlightEndsOnItsTargetAtAnyFrameRate) {
    for (const float frame : {1 / 240.0f, 1 / 30.0f, 0.1f}) {
        Object& prop = Root().AddChild("Prop", Vec3(-9, -5, -2));
        const RoutineHandle flight = Spawn<Component>().StartRoutine(Fly(prop, {9, 5}, {.arrivalRadius = 0.01f}));
        // Covers at least 0.75 seconds at each frame length; at 0.1 that takes eight steps. The
        // end position must match exactly despite the arrival radius, and z stays at -2 because
        // the target gives only x and y.
        for (float time = 0; time < 0.75f; time += frame) engine.Step(frame);
        EXPECT_FALSE(flight.IsRunning());
        EXPECT_EQ(prop.Position(), Vec3(9, 5, -2));
    }
}

TEST_F(Serving, HintsGoFromServingBackToCooking) {
    Open();
    auto& oven = Spawn<StillMachine>(BUN, MachineStates::Burned);
    auto& plate = Spawn<Plate>();
    const IStation* buns = &Spawn<Bin<IIngredientHolder>>(BUN);
    const IStation* ham = &Spawn<Bin<ITopping>>(HAM);
    const auto order = FoodBaseAsset::Of({BUN, HAM});
    const auto hint = [&] { return ChooseHint(KitchenStations::InScene(), {&order}).value_or(Hint{}); };

    // Each change of state moves the hint one step on: burned dish out, bun into the oven, nothing
    // while it cooks, bun off the oven, ham onto the plate, finished plate to the customer.
    EXPECT_TRUE(hint().station == &oven && hint().isThrowingAway);
    oven.state = MachineStates::Standby;
    EXPECT_EQ(hint().station, buns);
    oven.state = MachineStates::Working;
    EXPECT_EQ(hint().station, nullptr);
    oven.state = MachineStates::Completed;
    EXPECT_TRUE(hint().station == &oven && !hint().isThrowingAway);
    plate.food = Cook(BUN);
    EXPECT_EQ(hint().station, ham);
    plate.food = plate.food->MergeFood(HAM);
    EXPECT_EQ(hint().station, &plate);
}

TEST_F(Serving, TheHandComesAfterEightIdleSecondsAndGoesAtATouch) {
    Data().SetLevelState(1, 2, 1);
    Spawn<StillMachine>(BUN, MachineStates::Completed);
    Open();
    Advance(7.8);
    EXPECT_FALSE(Find<InstructionController>());
    Advance(0.4);
    EXPECT_TRUE(Find<InstructionController>());
    Tap(Vec2(5, 500));
    EXPECT_FALSE(Find<InstructionController>());
}

TEST_F(Serving, NoHandStaysOverThePauseOrAContinueOffer) {
    Data().SetLevelState(1, 2, 1);
    level.limit[0] = 12;
    Spawn<StillMachine>(BUN, MachineStates::Completed);
    Open();
    Advance(8.2);
    ASSERT_TRUE(Find<InstructionController>());

    Game().OnClickPause();
    Advance(1);
    EXPECT_FALSE(Find<InstructionController>());
    Back();
    Advance(0.5);
    ASSERT_TRUE(Find<InstructionController>()) << "the back key is no touch";

    ASSERT_TRUE(AdvanceUntil([] { return Find<IContinueOffer>() != nullptr; }));
    Advance(1);
    EXPECT_FALSE(Find<InstructionController>());
}

}  // namespace
}  // namespace sizzlyn
