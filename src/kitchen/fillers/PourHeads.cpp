/*
 * Moves a pouring head to an empty cup and fills that one cup, where other drink machines fill all
 * of theirs.
 */
#include "kitchen/fillers/PourHeads.h"

#include "foundation/data/content/ItemType.h"
#include "foundation/ui/AudioController.h"

namespace sizzlyn {

void PourHead::SetUp() {
    DrinkMachine::SetUp();
    // At level 2 a pour of 6 seconds takes 3. The level must be at least 1.
    workDuration /= static_cast<float>(Equipment::MachineLevel(id));
}

int PourHead::GetReadyMachine() {
    for (int i = 0; i < std::ssize(plates); ++i)
        if (plates[i]->Owner().IsActive() && plates[i]->IsEmpty()) return plateIndex = i;
    return NO_CUP;
}

bool PourHead::FillIngredent() {
    if (!IsMachineStandby() || GetReadyMachine() == NO_CUP) return false;
    // The head moves before the work begins, because the effect's place is worked out from its
    // position.
    Owner().SetPosition(Cup()->Position() + pourOffset);
    return DrinkMachine::FillIngredent();
}

void PourHead::FillCup() {
    if (ServePlateController* cup = Cup()) cup->StoreCookedFood(foodId);
}

void CocktailMachineController::OnWorkDone() {
    constexpr Vec3 REST_OFFSET{-0.13f, 0, 0};
    // Set from the stored position, so the offset does not add up over rounds.
    Owner().localPosition = defaultKouchaPos + REST_OFFSET;
    PourHead::OnWorkDone();
}

void CocktailMachineController::Deliver() {
    FillCup();
    PlaySfx(completeSfx);
}

void KouchaMachineController::Step() {
    // This comes before the step, which may start a round and move the head to a cup.
    if (IsMachineStandby()) Owner().SetPosition(defaultKouchaPos);
    PourHead::Step();
}

void KouchaMachineController::Deliver() {
    PlaySfx(completeSfx);
    if (Equipment::HasBooster(ItemType::AutoServe) && ServeFood()) {
        ShowAutoServe();
        FillIngredent();
    }
    FillCup();
}

}  // namespace sizzlyn
