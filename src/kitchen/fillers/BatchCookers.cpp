/*
 * Adds sounds, tap rules and pictures to the batch cookers, while PlateFiller runs the work
 * itself.
 */
#include "kitchen/fillers/BatchCookers.h"

#include "foundation/ui/AudioController.h"

namespace sizzlyn {

void BinFedBatchCooker::OnWorkBegun() {
    PlateFiller::OnWorkBegun();
    PlaySfx(processSfx);
    SetTappable(false);
}

void BinFedBatchCooker::OnWorkDone() {
    PlateFiller::OnWorkDone();
    PlaySfx(completeSfx);
    SetTappable(true);
}

void YakitoriMachineController::SetUp() {
    PlateFiller::SetUp();
    // One puppet is shown for each machine level, but the skin of each follows the ingredient's
    // level.
    ShowFirst(animationControllers, Equipment::MachineLevel(id));
    for (MachineAnimationController* skewer : animationControllers)
        skewer->SetLevelSkin(Equipment::IngredientLevel(foodId));
}

void YakitoriMachineController::StepStopped() {
    for (MachineAnimationController* skewer : animationControllers) skewer->Pause();
}

void YakitoriMachineController::Play(Cue cue) const {
    for (MachineAnimationController* skewer : animationControllers) skewer->Play(cue);
}

void CheeseMachineController::SetUp() {
    PlateFiller::SetUp();
    ShowContents(isMachineUnlock);
}

void TapStartedBatchCooker::OnSelect() {
    // TakesTap differs by machine: one asks whether play is on, another whether a plate is empty,
    // another both.
    if (!isMachineUnlock || !TakesTap()) return;
    PulseScale();
    FillIngredent();
}

}  // namespace sizzlyn
