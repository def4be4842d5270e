#pragma once

#include <vector>

#include "kitchen/machine/Machine.h"
#include "kitchen/plates/DishHolder.h"

namespace sizzlyn {

class PizzaMachineController;

/// An assembly plate: a base lands on it, toppings join that, and a tap sends the raw pizza to the first free oven.
class PizzaPlateController final : public Machine, public DishHolder {
public:
    static constexpr int BASE_ID = 17000;

    std::vector<Ref<PizzaMachineController>> machine;
    std::string_view addIngredientSfx;

    bool StoreCookedFood(int dishId);
    bool AddIngredient(int ingredientId);
    /// A walk-through's tap, which leaves the tap area alone.
    void PizzaTut() { SendToOven(); }

    void OnSelect() override;
    void TossFood() override;
    int HeldFoodId() const override { return idFood; }

private:
    void SetUp() override;
    bool SendToOven();

    /// The base's id and those of the toppings so far; 0 while it is empty.
    int idFood = 0;
};

}  // namespace sizzlyn
