/*
 * Builds a raw pizza on a plate and hands it to an oven as an id, while the dish object itself
 * stays behind and is disposed of. `idFood` follows the dish through base, toppings and hand-over.
 */
#include "kitchen/pizza/PizzaPlateController.h"

#include "engine/scene/Find.h"
#include "foundation/ui/AudioController.h"
#include "kitchen/pizza/PizzaMachineController.h"
#include "kitchen/trash/TrashBin.h"

namespace sizzlyn {

void PizzaPlateController::SetUp() {
    Machine::SetUp();
    SetTappable(!IsEmpty());
}

bool PizzaPlateController::StoreCookedFood(int dishId) {
    if (!TakeDish(dishId, Owner())) return false;
    idFood = BASE_ID;
    SetTappable(true);
    PlaySfx(addIngredientSfx);
    return true;
}

bool PizzaPlateController::AddIngredient(int ingredientId) {
    if (!MergeIntoDish(ingredientId)) return false;
    // Ids add up, so the order of toppings does not matter: 17000 with 20 and 3 is 17023 either
    // way.
    idFood += ingredientId;
    PlaySfx(addIngredientSfx);
    return true;
}

void PizzaPlateController::OnSelect() {
    if (SendToOven()) SetTappable(false);
}

bool PizzaPlateController::SendToOven() {
    if (IsEmpty()) return false;
    for (PizzaMachineController* oven : machine) {
        // An oven that is ready may still refuse the id; then the next is tried, and the plate
        // keeps its pizza until one accepts.
        if (!oven->IsMachineReady() || !oven->StoreCookedFood(idFood)) continue;
        DisposeDish();
        idFood = 0;
        return true;
    }
    return false;
}

void PizzaPlateController::TossFood() {
    ShowContents(false);
    if (auto* bin = Find<TrashBinController>()) bin->TossTrash(foodId);
}

}  // namespace sizzlyn
