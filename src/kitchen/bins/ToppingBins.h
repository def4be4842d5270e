#pragma once

#include <vector>

#include "kitchen/bins/BaseBins.h"
#include "kitchen/plates/ServePlateController.h"

namespace sizzlyn {

class PizzaPlateController;

/// A bin whose tap adds its ingredient to the first dish that can take it.
template <class Plate>
class ToppingBin : public IngredientBin {
public:
    int foodId = 10;
    std::vector<Ref<Plate>> plates;

protected:
    bool Place() {
        return FirstActive(plates, [this](Plate& plate) { return plate.AddIngredient(foodId); });
    }

private:
    int IngredientId() const final { return foodId; }
};

/// When no dish can take the topping, it makes whatever is missing hop.
class ToppingIngredient final : public ToppingBin<ServePlateController>, public ITopping {
public:
    /// The bins that must be used before this one.
    std::vector<Ref<ToppingIngredient>> priorityIngredient;
    /// The bin of the dish's base.
    Ref<IngredientHolder> ingredientHolders;

    /// Hints that this topping comes first.
    void TavroWarning() { Hop(); }

    int FoodId() const override { return foodId; }
    Vec3 TapPosition() const override { return TapPoint(); }

private:
    void Deliver() override;
    void HintAtBase() const;
};

/// Gives no hints, and is out of the scene altogether while it is locked.
class AsparagusIngredientPlate final : public ToppingBin<ServePlateController> {
    void Deliver() override { Place(); }
    void Hide() override { Owner().SetActive(false); }
};

/// Tops the raw pizzas on the assembly plates.
class ToppingIngredientPizza final : public ToppingBin<PizzaPlateController> {
    void Deliver() override;
};

}  // namespace sizzlyn
