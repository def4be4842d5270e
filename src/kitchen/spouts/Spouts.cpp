/*
 * Runs drink machines that refill themselves: a portion cooks, waits as Completed, and a serve
 * starts the next one. Step drives the cycle and, once the drink is ready, calls Offer on each
 * step, which is where the two machines differ. One hands its portion straight to a customer, the
 * other sets out glasses as food objects.
 */
#include "kitchen/spouts/Spouts.h"

#include <algorithm>

#include "foundation/data/content/ItemType.h"
#include "foundation/ui/AudioController.h"
#include "play/food/FoodFactory.h"

namespace sizzlyn {

void Spout::SetUp() {
    Machine::SetUp();
    StartRoutine(FillNextFrame());
}

bool Spout::FillIngredent() {
    if (!IsMachineStandby()) return false;
    BeginCook(Position());
    Play(Looped("lv1"));
    return true;
}

void Spout::Restart() {
    // FillIngredent refuses a machine that is not on standby, so the state has to be put back
    // first.
    state = MachineStates::Standby;
    FillIngredent();
}

void Spout::Step() {
    if (state == MachineStates::Completed) {
        Offer();
    } else if (state == MachineStates::Working && RunCook()) {
        state = MachineStates::Completed;
        HideClock();
        Play({"lv4"});
        PlaySfx(completeSfx);
    }
}

bool WaterMachine::ServeFood() {
    if (!isPlaying || state != MachineStates::Completed || !ServeCustomer(foodId, *coffeeSpawnPos)) return false;
    PlaySfx(foodServeSfx);
    Restart();
    return true;
}

void WaterMachine::Offer() {
    if (Equipment::HasBooster(ItemType::AutoServe) && ServeFood()) ShowAutoServe();
}

void WineMachine::SetUp() {
    Spout::SetUp();
    // The level indexes two arrays of three, so a level of 5 counts as 3.
    machineLevel = std::min<int>(Equipment::MachineLevel(id), std::ssize(foods));
}

bool WineMachine::ServeFood() {
    const auto glass = std::ranges::find_if(foods, [](const Food* food) { return food != nullptr; });
    if (!isPlaying || glass == foods.end() || !IsWanted(foodId)) return false;
    if ((*glass)->OnClick()) {
        PlaySfx(foodServeSfx);
        *glass = nullptr;
    }
    Restart();
    return true;
}

void WineMachine::Offer() {
    for (int i = 0; i < machineLevel; ++i) {
        // Glasses still standing from the last round are kept.
        if (!foods[i]) foods[i] = FoodFactory::instance->SpawnFoodById(foodId, *foodSpawnPos[i]);
        if (Equipment::HasBooster(ItemType::AutoServe) && ServeFood()) ShowAutoServe();
    }
    Play({"idle"});
}

}  // namespace sizzlyn
