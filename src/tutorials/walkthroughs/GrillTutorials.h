#pragma once

#include "tutorials/walkthroughs/WalkThrough.h"

/// Walk-throughs of a bun that something from the grill joins. They wait out the whole cook even under instant cook.
namespace sizzlyn {

class BurgerTutorialController final : public WalkThrough {
public:
    Ref<Machine> bunMachine;
    Ref<IngredientHolder> steakHolder;
    Ref<Machine> steakMachine;
    Ref<ServePlateController> servePlate;

private:
    Routine Steps() override;
};

/// A second customer then orders a drink.
class MachineTutorialRestaurant10 final : public WalkThrough {
public:
    Ref<Machine> grillPorkMachine, matchaMachine, bunMachine;
    Ref<IngredientHolder> GrillporkHolder;
    Ref<ServePlateController> kebabServePlate, matchaServePlate;
    Ref<CustomerController> customerController;

private:
    Routine Steps() override;
};

}  // namespace sizzlyn
