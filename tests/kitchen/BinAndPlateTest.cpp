/*
 * Opens sample kitchens, taps their bins, plates and dispensers, lets simulated time pass, and
 * checks what lies on the plates and what the tally recorded. Each test starts from Open, which
 * takes either a station kind or an edited KitchenPlan with an upgrade count and a level. Dishes
 * are compared as sums of ids, with 0 for an empty plate, so a topped base reads BASE + TOPPING.
 * Several tests call Open repeatedly in a loop, so references to plates and stations are fetched
 * again after each call.
 */
#include <gmock/gmock.h>

#include "engine/draw/Placement.h"
#include "engine/scene/Find.h"
#include "kitchen/dispensers/BunMachine.h"
#include "kitchen/pizza/PizzaMachineController.h"
#include "kitchen/plates/YakitoriServePlateController.h"
#include "tests/kitchen/KitchenTest.h"

namespace sizzlyn {
namespace {

using namespace Sample;
using Kind = StationKind;
using testing::FloatNear;
using testing::Pointwise;

class BinsAndPlates : public KitchenTest {
protected:
    /// Whether the object hops after a tap on that bin.
    bool HopsAfter(int bin, const Object& object) {
        // Lets an earlier hop settle first; otherwise rest could be read in mid-air and both later
        // comparisons would be wrong.
        Advance(0.3);
        const Vec3 rest = object.localPosition;
        TapStation(bin);
        // The hop is sampled 0.05 s after the tap, while the object should be more than 0.2 above
        // its rest. After 0.3 s more it must be back exactly where it started, so hops may not add
        // up to a drift.
        Advance(0.05);
        const bool isUp = object.localPosition.y > rest.y + 0.2f;
        Advance(0.3);
        EXPECT_EQ(object.localPosition, rest);
        return isUp;
    }
};

TEST_F(BinsAndPlates, ACoffeeTakesNoToppingAndIsLetGoOfAtTheFirstTap) {
    Open(Kind::BreadMachine);
    ServePlateController& plate = *Plates()[0];
    plate.activeFood = Spawn<Coffee>();
    EXPECT_FALSE(plate.AddIngredient(TOPPING));
    plate.ServeFood();
    EXPECT_TRUE(plate.IsEmpty());
    // Letting go counts neither as a sale nor as waste, so both lists stay empty.
    EXPECT_TRUE(Tally().servedFoods.empty() && Tally().throwFoods.empty());
}

TEST_F(BinsAndPlates, AToppingWithNowhereToGoPointsAtWhatIsMissing) {
    KitchenPlan plan = SampleKitchen(Kind::BreadMachine);
    plan.stations.back().kind = Kind::ToppingIngredient;
    // The last station becomes a second topping bin that needs TOPPING on the dish first. This
    // dependency decides which object hops below.
    plan.stations.back().after = {TOPPING};
    Open(plan, {.upgrades = 2});

    // With both plates empty the first topping points at the plate, but the second one does not,
    // since it lacks more than a base.
    EXPECT_TRUE(HopsAfter(TOPPING, Plates()[0]->Owner()));
    EXPECT_FALSE(HopsAfter(SECOND_TOPPING, Plates()[0]->Owner()));

    Plates()[0]->StoreCookedFood(BASE);
    // The dish now has a base but no TOPPING, so the bin that supplies TOPPING hops and the dish
    // stays as it was.
    EXPECT_TRUE(HopsAfter(SECOND_TOPPING, *Station(TOPPING).root));
    EXPECT_EQ(Dishes(), (std::vector{BASE, 0}));

    // HopsAfter does the tapping itself, so this call puts the topping on the dish. The next
    // identical tap finds that dish already topped and the other plate empty, so the base's bin
    // hops instead.
    EXPECT_FALSE(HopsAfter(TOPPING, *Station(BASE).root)) << "this one finds its place";
    EXPECT_TRUE(HopsAfter(TOPPING, *Station(BASE).root));
    EXPECT_EQ(Dishes(), (std::vector{BASE + TOPPING, 0}));
}

TEST_F(BinsAndPlates, WhatIsLockedIsNotSeenAndTakesNoTaps) {
    KitchenPlan plan = SampleKitchen(Kind::BreadMachine);
    // Unlock level 4 against the level 3 opened below leaves every ingredient one level short.
    for (IngredientPlan& ingredient : plan.ingredients) ingredient.unlock = 4;
    Open(plan, {.level = 3});
    // A base is placed by hand so that a topping would have somewhere to go; without it, an
    // unchanged dish would prove nothing about the locks.
    Plates()[0]->StoreCookedFood(BASE);

    for (const int id : {BASE, TOPPING, SECOND_TOPPING}) {
        EXPECT_FALSE(Station(id).root->Children().front()->IsActive()) << id;
        TapStation(id);
    }
    EXPECT_EQ(Dishes(), std::vector{BASE});
    EXPECT_TRUE(Station(MACHINE).SlotsInUse().empty());
}

TEST_F(BinsAndPlates, AnUnwantedDishStaysUntilADoubleTapThrowsItAway) {
    Open(Kind::BreadMachine);
    ServePlateController& plate = *Plates()[0];
    // An id that the plate cannot take is refused, and an empty plate keeps its tap area off, so
    // there is nothing to throw away by tapping.
    EXPECT_FALSE(plate.StoreCookedFood(12345));
    EXPECT_FALSE(plate.tapArea->IsEnabled());

    plate.StoreCookedFood(BASE);
    TapAt(plate.TapPosition());
    EXPECT_EQ(Dishes(), std::vector{BASE});
    TapAt(plate.TapPosition());
    EXPECT_EQ(Dishes(), std::vector{0});
    EXPECT_EQ(Tally().throwFoods, std::vector{BASE});
    EXPECT_FALSE(plate.tapArea->IsEnabled());
}

TEST_F(BinsAndPlates, PlatesAndSkewersStandWhereThePlanPutsThemAtEachLevel) {
    for (const int upgrades : {1, 2, 3}) {
        // Looks the plan up through Station on each call, so it checks the kitchen opened last.
        // Rows of slots count from zero: upgrade 2 and index 1 read slots[1][1].
        const auto expectAt = [&](int id, int index, const Component& thing) {
            const StationPlan& plan = *Station(id).plan;
            EXPECT_NEAR(thing.Position().x, plan.at.x + plan.slots[upgrades - 1][index].x, 1e-4) << upgrades;
        };

        Open(Kind::BreadMachine, {.upgrades = upgrades});
        for (int i = 0; i < upgrades; ++i) expectAt(PLATES, i, *Plates()[i]);

        Open(Kind::YakitoriMachineController, {.upgrades = upgrades});
        auto& tray = Station(MACHINE).Get<YakitoriServePlateController>();
        EXPECT_TRUE(tray.StoreCookedFood(BASE));
        // One stored food occupies the whole tray, even at upgrade 3 with three skewers, so a
        // second is refused.
        EXPECT_FALSE(tray.StoreCookedFood(BASE));
        for (int i = 0; i < upgrades; ++i) expectAt(MACHINE, i, *tray.YakiFoods[i]);
    }
}

TEST_F(BinsAndPlates, AutomaticDispensersFillOnePlateAfterAnother) {
    for (const auto& [kind, base] :
         {std::pair{Kind::SausageMachineLevel, BASE}, {Kind::PizzaMachineController, 17000}}) {
        Open(kind, {.upgrades = 3});
        // The checks fall at 0.5 s, 1.1 s and 3.1 s after opening, by which time one, two and
        // three plates are filled.
        Advance(0.5);
        EXPECT_EQ(Dishes(), (std::vector{base, 0, 0}));
        Advance(0.6);
        EXPECT_EQ(Dishes(), (std::vector{base, base, 0}));
        Advance(2);
        // Three plates account for three Food objects; a temporary one left over from a flight
        // would raise the count.
        EXPECT_EQ(FindAll<Food>().size(), 3u) << "the flying stand-ins are gone";
    }
}

TEST_F(BinsAndPlates, ABunDispenserDarkensWhileItIsPressedEvenWhenTheFingerSlidesOff) {
    Open(Kind::GrillPorkMachine);
    const Image& bun = *Station(BASE).root->Get<BunMachine>()->ingredientSprite;
    // Touch works in window coordinates, so the station's world position is converted first.
    const Vec2 at = Placement::OfWorld().toWindow.Apply(Vec2(Station(BASE).TapPosition()));
    // The first round lifts the finger on the bin, the second far away from it. The tint must
    // return to the plain Color() in both.
    for (const Vec2& liftedAt : {at, at + Vec2(400, -300)}) {
        Touch(PointerEvent::Phase::Down, at);
        EXPECT_NE(bun.color, Color());
        Touch(PointerEvent::Phase::Move, liftedAt);
        Touch(PointerEvent::Phase::Up, liftedAt);
        EXPECT_EQ(bun.color, Color());
    }
}

TEST_F(BinsAndPlates, LocksCoverThePlacesThatAreNotInUseAndAllOfAStationLockedForTheLevel) {
    constexpr int LEVEL = 3;
    for (const Kind kind :
         {Kind::GrillPorkMachine, Kind::SausageMachine, Kind::CroissantMachine, Kind::CrabMachineLevelController,
          Kind::HauChickenMachineController, Kind::PizzaMachineController}) {
        for (const bool isLocked : {false, true}) {
            SCOPED_TRACE(testing::Message() << static_cast<int>(kind) << (isLocked ? " locked" : " at upgrade 2"));
            KitchenPlan plan = SampleKitchen(kind);
            StationPlan& station = plan.stations.front();
            // Upgrade 2 uses the first two of these three places, which leaves only the one at
            // +1.5 to be covered.
            station.slots = Places({{-1.5f, 0}, {0, 0}, {1.5f, 0}});
            if (isLocked) station.unlock = LEVEL + 1;
            Open(plan, {.upgrades = 2, .level = LEVEL});

            std::vector<float> locks;
            for (const Image* image : FindAll<Image>())
                if (image->IsLive() && image->ArtName() == "kitchen/lock") locks.push_back(image->Position().x);
            // The matcher below compares element by element, so the positions are put in
            // left-to-right order rather than relying on the order of the search.
            std::ranges::sort(locks);
            const float x = station.at.x;
            EXPECT_THAT(locks, isLocked ? Pointwise(FloatNear(1e-4f), std::vector{x - 1.5f, x, x + 1.5f})
                                        : Pointwise(FloatNear(1e-4f), std::vector{x + 1.5f}));
            // A tap must not open a locked station, so it still has no slots in use afterwards.
            if (isLocked) TapStation(station.Id());
            EXPECT_EQ(Station(station.Id()).SlotsInUse().size(), isLocked ? 0u : 2u);
        }
    }
}

TEST_F(BinsAndPlates, AnEventKitchenReadsTheEventsUpgrades) {
    KitchenPlan plan = SampleKitchen(Kind::YakitoriMachineController);
    plan.chapter = 52;
    Open(plan, {.upgrades = 3});
    TapStation(BASE);
    Advance(WORK_TIME + 0.1);
    // One tap yields three dishes, one for each place that upgrade 3 opens, which shows that the
    // upgrade count reached this kitchen.
    EXPECT_EQ(Dishes(), (std::vector{BASE, BASE, BASE}));
}

}  // namespace

}  // namespace sizzlyn
