/*
 * Skins a steamer's two puppets by ingredient level and sends each animation cue to the one whose
 * dish is held.
 */
#include "kitchen/cookers/HauChickenMachineController.h"

namespace sizzlyn {

void HauChickenMachineController::SetUp() {
    DishCooker::SetUp();
    animationControllerHau->SetLevelSkin(Equipment::IngredientLevel(foodIDHau));
    animationControllerChicken->SetLevelSkin(Equipment::IngredientLevel(foodId));
}

void HauChickenMachineController::Show(Change change) {
    DishCooker::Show(change);
    // Raw and burned food is the puppet's to show.
    foodPos->opacity = state == MachineStates::Completed ? 1 : 0;
}

void HauChickenMachineController::Play(Cue cue) const {
    // An empty steamer holds id 0, which matches neither dish, so no puppet gets the cue.
    if (HeldFoodId() == HAU_ID) animationControllerHau->Play(cue);
    if (HeldFoodId() == CHICKEN_ID) animationControllerChicken->Play(cue);
}

}  // namespace sizzlyn
