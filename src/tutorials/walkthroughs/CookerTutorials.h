#pragma once

#include "tutorials/walkthroughs/WalkThrough.h"

/// Walk-throughs of a dish that goes from a bin through a cooker to a plate.
namespace sizzlyn {

/// The stations that they all use.
class CookerWalkThrough : public WalkThrough {
public:
    Ref<IngredientHolder> ingredientHolder;
    Ref<Machine> machine;
    Ref<ServePlateController> servePlate;
};

/// The first thing that a new player sees: toast with jam.
class FirstPlayTutorial final : public WalkThrough {
public:
    /// 1 once the analytics service has been told where a new player stands.
    static constexpr std::string_view USER_PROPERTY_LEVEL = "user_property_level";

    Ref<IngredientHolder> breadHolder;
    Ref<Machine> breadMachine;
    Ref<Topping> jamTopping;
    Ref<ServePlateController> servePlate;

private:
    Routine Steps() override;
};

class MachineTutorialController : public CookerWalkThrough {
public:
    /// Without it, its step is left out.
    Ref<Topping> ingredientTopping;

    MachineTutorialController() = default;

protected:
    /// The buttons of the topping's page and of the dish's, which some walk-throughs call otherwise.
    struct LastPages {
        std::string_view topping = "OnClickIngredientTut";
        std::string_view dish = "OnClickFoodTut";
    };

    explicit MachineTutorialController(LastPages lastPages) : lastPages(lastPages) {}

    Routine Steps() override;
    virtual void OnBinTapped() {}

private:
    LastPages lastPages;
};

/// The pie oven's steps are the basic ones, under names of their own.
class ApplePieTutController final : public MachineTutorialController {
public:
    ApplePieTutController()
        : MachineTutorialController({.topping = "OnClickToppingTut", .dish = "OnClickIngredientTut"}) {}
};

/// After the basic steps, a second customer orders from a machine that a tap starts.
class MachineTutorialRestaurant6 final : public MachineTutorialController {
public:
    Ref<Machine> mousseMachine;
    Ref<ServePlateController> mouseServePlate;
    Ref<CustomerController> customerController;

private:
    Routine Steps() override;
    void OnBinTapped() override { ingredientHolder->tapArea->SetEnabled(false); }
};

/// Opens later, so that the buns have landed on their plates.
class MachineTutorialController16 final : public CookerWalkThrough {
    Routine Steps() override;
};

class FoieGrasMachineTutorialController final : public CookerWalkThrough {
    Routine Steps() override;
};

/// A side dish cooks while the main one is made.
class AsparagusMachineTutorialController final : public WalkThrough {
public:
    Ref<IngredientHolder> ingredientHolder;
    Ref<Machine> machine, asparagusMachine;
    Ref<Topping> ingredientTopping;
    Ref<ServePlateController> FoodservePlate, asparagusServePlate;

private:
    Routine Steps() override;
    double SideDishWait(double startTime) const;
};

class KingCrabTutController final : public WalkThrough {
public:
    Ref<IngredientKingCrabController> ingredientHolder;
    Ref<Machine> machine;
    Ref<Topping> ingredientTopping;
    Ref<ServePlateController> servePlate;

private:
    Routine Steps() override;
};

}  // namespace sizzlyn
