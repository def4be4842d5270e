#pragma once

#include "kitchen/dispensers/Dispenser.h"
#include "kitchen/pizza/PizzaPlateController.h"

namespace sizzlyn {

/// Flies a pizza base to each empty assembly plate by itself, one at a time.
class IngredientsPizzaHolder final : public PlateDispenser<PizzaPlateController> {
public:
    /// A walk-through's step: a base on the first plate, at once.
    void PizzaHolderTut() { plates.front()->StoreCookedFood(foodId); }

private:
    void SetUp() override;
    Routine AutoGiveBun();
};

}  // namespace sizzlyn
