#pragma once

#include "tutorials/walkthroughs/WalkThrough.h"

/// Walk-throughs of a machine that fills its own plates: start it, and serve.
namespace sizzlyn {

/// A tap on the machine starts it.
class OrangeMachineTutorial final : public WalkThrough {
public:
    Ref<Machine> machine;
    Ref<ServePlateController> servePlate;

private:
    Routine Steps() override;
};

/// The ice-cream machine, not the booster.
class IceCreamTutorialController final : public WalkThrough {
public:
    Ref<Machine> iceCreamMachine;
    Ref<ServePlateController> servePlate;

private:
    Routine Steps() override;
};

/// A tap on its bin starts it.
class YakitoriTutorialController final : public WalkThrough {
public:
    int machineId = 0;
    Ref<IngredientHolder> ingredientHolder;
    Ref<ServePlateController> servePlate;

private:
    Routine Steps() override;
};

class CheeseCakeTutController final : public WalkThrough {
public:
    Ref<IngredientHolder> ingredientHolder;
    Ref<Machine> machine;
    Ref<ServePlateController> servePlate;

private:
    Routine Steps() override;
};

}  // namespace sizzlyn
