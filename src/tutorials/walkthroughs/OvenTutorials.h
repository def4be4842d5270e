#pragma once

#include "kitchen/pizza/IngredientsPizzaHolder.h"
#include "tutorials/walkthroughs/WalkThrough.h"

/// Walk-throughs of the cookers that serve the customer themselves.
namespace sizzlyn {

class PizzaMachineTutorialController final : public WalkThrough {
public:
    Ref<ToppingIngredientPizza> ingredientTopping;
    Ref<Machine> pizzaMachine;
    Ref<PizzaPlateController> pizzaPlate;
    Ref<IngredientsPizzaHolder> pizzaHolder;

private:
    Routine Steps() override;
};

/// One dish from a steamer.
class BaseMachineTutController : public WalkThrough {
public:
    Ref<IngredientHauChicken> ingredientHolderChicken;
    Ref<Machine> machineChicken;

protected:
    Routine Steps() override;
};

/// And then the other, for a second customer.
class HauChickenTutController final : public BaseMachineTutController {
public:
    Ref<Machine> machineHau;
    Ref<IngredientHauChicken> ingredientHolderHau;
    Ref<CustomerController> customerController;

private:
    Routine Steps() override;
};

}  // namespace sizzlyn
