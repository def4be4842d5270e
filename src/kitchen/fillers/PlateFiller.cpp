/*
 * Carries a batch from start to filled plates. FillIngredent starts the work, Step runs it and
 * then the short settling time, and Complete delivers and returns to Standby. Subclasses hook in
 * at the start, the end and the delivery.
 */
#include "kitchen/fillers/PlateFiller.h"

#include <algorithm>

#include "foundation/ui/AudioController.h"

namespace sizzlyn {

void PlateFiller::SetUp() {
    using enum FillerTraits::PlatesBy;

    Machine::SetUp();
    const int level = Equipment::MachineLevel(id);
    switch (traits.platesBy) {
        case Count: return ShowFirst(plates, Equipment::CountInUse(id));
        case Level: return ShowFirst(plates, level);
        case LevelOnceUnlocked: return ShowFirst(plates, isMachineUnlock ? level : 0);
        case Scene: return;
    }
}

bool PlateFiller::FillIngredent() {
    if (!IsMachineStandby()) return false;
    BeginCook(Position() + traits.effectOffset);
    OnWorkBegun();
    return true;
}

void PlateFiller::Step() {
    if (state == MachineStates::Working) {
        if (RunCook()) FinishWork();
    } else if (state == MachineStates::Completed) {
        timeRemain -= Time::Delta();
        if (timeRemain <= 0) Complete();
    }
}

void PlateFiller::FinishWork() {
    state = MachineStates::Completed;
    timeRemain = traits.settleSeconds.value_or(0);
    HideClock();
    OnWorkDone();
    // No settling time differs from one of 0: without one the plates are filled within this call,
    // while 0 leaves that to the next Step.
    if (!traits.settleSeconds) Complete();
}

void PlateFiller::Complete() {
    Deliver();
    Play(traits.idle);
    state = MachineStates::Standby;
}

void PlateFiller::Deliver() {
    PlaySfx(completeSfx);
    FillPlates();
}

void PlateFiller::FillPlates() {
    for (ServePlateController* plate : plates)
        if (plate->Owner().IsActive()) plate->StoreCookedFood(foodId);
}

ServePlateController* PlateFiller::FirstEmptyPlate() const {
    return FirstActive(plates, [](const ServePlateController& plate) { return plate.IsEmpty(); });
}

bool PlateFiller::ServeFirstPlate() {
    const auto full = std::ranges::find_if(plates, [](const auto& plate) { return !plate->IsEmpty(); });
    // The customer is checked before the plate is touched, so an unwanted portion stays where it
    // is.
    if (full == plates.end() || !IsWanted(foodId)) return false;
    (*full)->ServeFood();
    // Drops the work under way. ServeAndRestart relies on this, since FillIngredent refuses unless
    // the machine is in Standby.
    state = MachineStates::Standby;
    return true;
}

void PlateFiller::ServeAndRestart() {
    if (ServeFirstPlate()) FillIngredent();
}

}  // namespace sizzlyn
