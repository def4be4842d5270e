/*
 * Runs one pie slot of an oven: it swaps the pie's picture as the cooking state changes and moves
 * the lid that the slots share. The slots coordinate through `machineIndex` on the parent
 * `ApplePieMachineLevel`, which must therefore be among this object's parents.
 */
#include "kitchen/cookers/ApplePieMachineController.h"

#include "engine/scene/Find.h"
#include "kitchen/layout/MachineLayouts.h"
#include "kitchen/trash/TrashBin.h"

namespace sizzlyn {

void ApplePieMachineController::SetUp() {
    TimedCooker::SetUp();
    animApplePie->SetLevelSkin(Equipment::MachineLevel(id));
    Cake->Owner().SetActive(false);
}

void ApplePieMachineController::OnSelect() {
    if (isMachineUnlock) TimedCooker::OnSelect();
}

void ApplePieMachineController::Show(Change change) {
    const LevelPictures& pictures = state == MachineStates::Completed ? cookedCakeSprite
                                    : state == MachineStates::Burned  ? burnedCakeSprite
                                                                      : rawCakeSprite;
    ShowLevel(Cake, pictures, Equipment::IngredientLevel(foodId));
    Cake->Owner().SetActive(change != Change::Emptied);
    MoveLid(change);
}

void ApplePieMachineController::MoveLid(Change change) const {
    // A reference, so that writing it tells the other slots too.
    int& lastFilled = Ref<ApplePieMachineLevel>(Owner().GetInParent<ApplePieMachineLevel>())->machineIndex;
    if (change == Change::Filled) {
        lastFilled = Count;
        animApplePie->Play(Looped("on"));
    } else if (change == Change::Cooked && lastFilled == Count) {
        lastFilled = ApplePieMachineLevel::NO_SLOT;
        animApplePie->Play({"off"});
    } else if (change == Change::Emptied || change == Change::Restored) {
        animApplePie->Play({"off", change == Change::Restored});
    }
}

void ApplePieMachineController::Discard() {
    if (auto* bin = Find<TrashBinApplePie>()) bin->TossTrash(foodId);
}

}  // namespace sizzlyn
