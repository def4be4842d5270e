/*
 * Delivers toppings to plates and, for the kind that hints, points to the step that must come
 * first.
 */
#include "kitchen/bins/ToppingBins.h"

#include "kitchen/pizza/PizzaPlateController.h"

namespace sizzlyn {

void ToppingIngredient::Deliver() {
    // With no plate in the scene a tap ends here, without a hint.
    const bool hasPlates = FirstActive(plates, [](const ServePlateController&) { return true; });
    if (!hasPlates || Place()) return;

    if (priorityIngredient.empty()) HintAtBase();
    for (ToppingIngredient* bin : priorityIngredient) bin->TavroWarning();
}

void ToppingIngredient::HintAtBase() const {
    ServePlateController* plate =
        FirstActive(plates, [this](const ServePlateController& plate) { return plate.IsEmpty() || ingredientHolders; });
    if (!plate) return;
    plate->IsEmpty() ? plate->Pulse() : ingredientHolders->Pulse();
}

void ToppingIngredientPizza::Deliver() {
    Place();
}

}  // namespace sizzlyn
