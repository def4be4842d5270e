/*
 * Checks machines that fill plates or cups themselves: batch machines that must be started, drink
 * machines that refill on their own, pour heads that move from cup to cup, and water and wine
 * machines. Tests usually let a little more than WORK_TIME pass, then compare the dishes, the
 * machine's state and the foods served. Orders are placed only after a tap without customers has
 * been tried, or to show that serving triggers new work. Most loop over several station kinds,
 * opening a new kitchen for each.
 */
#include <algorithm>

#include "foundation/ui/bus/MessageManager.h"
#include "kitchen/fillers/PourHeads.h"
#include "tests/kitchen/KitchenTest.h"

namespace sizzlyn {
namespace {

using namespace Sample;
using Kind = StationKind;
using State = MachineStates;
using Fillers = KitchenTest;

// Expected dishes for three plates, so they fit kitchens opened at upgrade 3. ALL_FULL also serves
// as a list of three served foods.
const std::vector ALL_EMPTY{0, 0, 0}, ALL_FULL{BASE, BASE, BASE};

testing::Message Named(Kind kind) {
    return testing::Message() << "kind " << static_cast<int>(kind);
}

TEST_F(Fillers, ABatchFillsEveryPlateAfterItsOwnPauseAndRingsItsOwnWay) {
    struct Batch {
        Kind kind;
        // Frames the machine spends in Completed before it moves on; 0 means that state is never
        // seen between steps.
        int framesCompleted;
        int rings;
    };
    for (const auto& [kind, framesCompleted, rings] : {Batch{Kind::MisoMachineController, 1, 2},
                                                       {Kind::TakoyakiMachineController, 1, 2},
                                                       {Kind::YakitoriMachineController, 1, 1},
                                                       {Kind::CheeseMachineController, 6, 1},
                                                       {Kind::IceCreamMachine, 6, 1},
                                                       {Kind::CurryMachine, 6, 1},
                                                       {Kind::OvenMachineController, 0, 1},
                                                       {Kind::FrenchFriedMachine, 0, 1}}) {
        SCOPED_TRACE(Named(kind));
        Open(kind, {.upgrades = 3});
        Advance(WORK_TIME + 1);
        EXPECT_EQ(Dishes(), ALL_EMPTY) << "it does not start by itself";

        auto& heard = Simulated(platform).audio.effects;
        // The list of sounds is shared with the platform, so earlier sounds are dropped to count
        // only this batch.
        heard.clear();
        ASSERT_TRUE(MachineAt().FillIngredent());
        // A machine that is already working refuses a second start.
        EXPECT_FALSE(MachineAt().FillIngredent());
        AdvanceUntil([&] { return MachineAt().State() != State::Working; });
        int frames = 0;
        for (; MachineAt().State() == State::Completed; ++frames) Step();

        // The longer pause may be off by one frame, so 6 accepts 5 to 7, while 0 and 1 must match
        // exactly.
        EXPECT_NEAR(frames, framesCompleted, framesCompleted > 1 ? 1 : 0);
        EXPECT_EQ(Dishes(), ALL_FULL);
        EXPECT_EQ(std::ranges::count(heard, MachineAt().completeSfx), rings);
    }
}

TEST_F(Fillers, SomeTapStartedMachinesStartOnlyForAnEmptyPlate) {
    for (const auto& [kind, starts] : {std::pair{Kind::IceCreamMachine, true},
                                       {Kind::FrenchFriedMachine, true},
                                       {Kind::CurryMachine, false},
                                       {Kind::OvenMachineController, false}}) {
        Open(kind);
        // The only plate is full, so the flag tells whether a tap starts work even with no room to
        // put the result.
        Plates()[0]->StoreCookedFood(BASE);
        TapStation(MACHINE);
        EXPECT_EQ(MachineAt().State() == State::Working, starts) << Named(kind);
    }
}

TEST_F(Fillers, ADrinkMachineRefillsItsCupsAndMostServeOnATap) {
    for (const auto& [kind, servesOnTap] : {std::pair{Kind::JuiceMachineController, true},
                                            {Kind::GreenTeaMachine, true},
                                            {Kind::SodaMachineController, true},
                                            {Kind::PizzaCocktailMachineController, true},
                                            {Kind::KachangMachine, false},
                                            {Kind::SoupMachine, false},
                                            {Kind::CocktailMachineController, true},
                                            {Kind::KouchaMachineController, true}}) {
        SCOPED_TRACE(Named(kind));
        Open(kind, {.upgrades = 3});
        // No tap is needed for the first filling, unlike the batch machines above.
        Advance(WORK_TIME + 1);
        TapStation(MACHINE);
        EXPECT_EQ(Dishes(), ALL_FULL) << "nobody wants one yet";
        EXPECT_EQ(MachineAt().State(), State::Standby);

        Order({BASE, BASE});
        TapAt(Plates()[2]->TapPosition());
        // Lets the refill of the third cup get under way. Without this pause, progress would be
        // small in either case and could not show whether serving restarted the work.
        Advance(0.6);
        TapStation(MACHINE);
        // A machine that serves on a tap gives away its first full cup, index 0; the others keep
        // theirs.
        EXPECT_EQ(Dishes(), (std::vector{servesOnTap ? 0 : BASE, BASE, 0}));
        EXPECT_EQ(MachineAt().Progress() < 0.1f, servesOnTap) << "serving starts the work afresh";

        Advance(WORK_TIME + 1);
        EXPECT_EQ(Dishes(), ALL_FULL);
    }
}

TEST_F(Fillers, APourHeadFillsOneCupAtATimeAndGoesHome) {
    for (const Kind kind : {Kind::CocktailMachineController, Kind::KouchaMachineController}) {
        SCOPED_TRACE(Named(kind));
        Open(kind, {.upgrades = 3});
        auto& head = Station(MACHINE).Get<PourHead>();
        // The work time is shared among the three cups, so after one third plus a short margin a
        // single cup is full and the head already waits over the second.
        Advance(WORK_TIME / 3 + 0.4);
        EXPECT_EQ(Dishes(), (std::vector{BASE, 0, 0}));
        EXPECT_NEAR(glm::distance(head.Position(), Plates()[1]->Position() + head.PourOffset()), 0, 1e-4);

        // Enough for the other two cups and the way home. With none left to fill, the head refuses
        // to start.
        Advance(WORK_TIME);
        EXPECT_EQ(head.GetReadyMachine(), PourHead::NO_CUP);
        EXPECT_FALSE(head.FillIngredent());
        EXPECT_NEAR(head.Position().x, Station(MACHINE).root->Position().x, 0.1f);
    }
}

TEST_F(Fillers, NothingIsPouredOnceTheLevelHasEnded) {
    Open(Kind::JuiceMachineController);
    Advance(1);
    // The level ends with the pouring under way; the WORK_TIME that follows would have been enough
    // to finish the cup.
    Broadcast(TavroMessageType::OnGameEnd);
    Advance(WORK_TIME);
    EXPECT_EQ(Dishes(), std::vector{0});
}

TEST_F(Fillers, TheFirstSpoutServesAndTheSecondKeepsItsPortion) {
    Open(Kind::WaterMachine, {.upgrades = 2});
    Advance(WORK_TIME + 1);
    TapStation(MACHINE);
    EXPECT_EQ(MachineAt(0).State(), State::Completed) << "nobody wants it yet";

    Order({BASE});
    TapStation(MACHINE);
    EXPECT_EQ(Tally().servedFoods, std::vector{BASE});
    // Only the spout that served starts again at once; the other still holds its finished portion
    // for the next customer.
    EXPECT_EQ(MachineAt(0).State(), State::Working);
    EXPECT_EQ(MachineAt(1).State(), State::Completed);
}

TEST_F(Fillers, AServedGlassOfWineIsReplacedAndTheOtherStays) {
    Open(Kind::WineMachine, {.upgrades = 2});
    Advance(WORK_TIME + 1);
    Order({BASE});
    TapStation(MACHINE);
    // One order takes one glass, the first. Its place stays empty until another work time has
    // passed.
    EXPECT_EQ(Dishes(), (std::vector{0, BASE}));
    Advance(WORK_TIME + 0.1);
    EXPECT_EQ(Dishes(), (std::vector{BASE, BASE}));
}

TEST_F(Fillers, TheAutoServeBoosterServesEveryKindOfDrinkWithoutATap) {
    for (const Kind kind : {Kind::JuiceMachineController, Kind::CocktailMachineController,
                            Kind::KouchaMachineController, Kind::WaterMachine, Kind::WineMachine}) {
        Open(kind, {.upgrades = 2, .boosters = {ItemType::AutoServe}});
        // Three orders against two places, so the last customer can only be served from a refill,
        // which has to follow without a tap as well.
        Order({BASE, BASE, BASE});
        Advance(3 * WORK_TIME);
        EXPECT_EQ(Tally().servedFoods, ALL_FULL) << Named(kind);
    }
}

}  // namespace

}  // namespace sizzlyn
