#pragma once

namespace sizzlyn {

/// What stands at a station: each is named after the component that works it.
enum class StationKind {
    // Bins that start a machine.
    IngredientHolder,
    IngredientHauChicken,
    IngredientKingCrabController,

    // Bins that add to a dish on a plate.
    ToppingIngredient,
    AsparagusIngredientPlate,
    ToppingIngredientPizza,

    // Dispensers, which put a base on a plate: the first when tapped, the others by themselves.
    BunMachine,
    BunMachine16,
    IngredientsPizzaHolder,

    // Plates.
    ServePlateController,
    OrangePlate,
    JuicePlateController,
    SodaPlateController,
    KingCrabPlateController,
    CocktailPlateController,
    PizzaPlateController,

    // Cookers whose dish goes onto an empty plate.
    BreadMachine,
    CakeMachine,
    LobsterMachine,
    WaffleMachine,
    WhippedCreamMachine,
    StewchickenMachine,
    CroissantMachine,
    CrabMachineLevelController,
    SashimiMachineController,
    ApplePieMachineController,

    // Cookers whose item joins the dish on a plate.
    GrillPorkMachine,
    SausageMachine,
    SausageMachineLevel,
    ServePlatePizzaController,

    // Cookers that serve the customer themselves.
    PizzaMachine,
    PizzaMachineController,
    HauChickenMachineController,

    // Batch cookers that a bin starts.
    MisoMachineController,
    TakoyakiMachineController,
    YakitoriMachineController,
    CheeseMachineController,

    // Batch cookers that a tap starts.
    IceCreamMachine,
    CurryMachine,
    OvenMachineController,
    FrenchFriedMachine,

    // Drink machines that keep their cups full.
    JuiceMachineController,
    GreenTeaMachine,
    SodaMachineController,
    PizzaCocktailMachineController,
    KachangMachine,
    SoupMachine,
    CocktailMachineController,
    KouchaMachineController,

    // Drink machines that hold their drinks themselves.
    WaterMachine,
    WineMachine,
};

/// How a station is used, which is all that a player needs to know of its kind.
enum class StationRole {
    Bin,             ///< A tap starts a free machine of the station that it feeds.
    Topping,         ///< A tap adds to the first dish that can take it.
    Dispenser,       ///< A tap puts a base on an empty plate.
    AutoDispenser,   ///< Puts a base on every empty plate by itself.
    Plates,          ///< A tap on a plate serves its dish.
    AssemblyPlates,  ///< A tap on a plate sends its raw dish to an oven.
    Cooker,          ///< A tap on a finished slot moves its food to an empty plate.
    MergingCooker,   ///< A tap on a finished slot adds its food to a dish on a plate.
    ServingCooker,   ///< A tap on a finished slot serves its dish.
    BinBatch,        ///< Started by its bin; fills all its own plates and never burns.
    TapBatch,        ///< The same, started by a tap on the machine.
    Refiller,        ///< Keeps its own cups full.
    Spout,           ///< Keeps drinks ready; a tap on the machine serves one.
};

constexpr StationRole RoleOf(StationKind kind) {
    using enum StationKind;
    if (kind <= IngredientKingCrabController) return StationRole::Bin;
    if (kind <= ToppingIngredientPizza) return StationRole::Topping;
    if (kind <= BunMachine) return StationRole::Dispenser;
    if (kind <= IngredientsPizzaHolder) return StationRole::AutoDispenser;
    if (kind <= CocktailPlateController) return StationRole::Plates;
    if (kind <= PizzaPlateController) return StationRole::AssemblyPlates;
    if (kind <= ApplePieMachineController) return StationRole::Cooker;
    if (kind <= ServePlatePizzaController) return StationRole::MergingCooker;
    if (kind <= HauChickenMachineController) return StationRole::ServingCooker;
    if (kind <= CheeseMachineController) return StationRole::BinBatch;
    if (kind <= FrenchFriedMachine) return StationRole::TapBatch;
    if (kind <= KouchaMachineController) return StationRole::Refiller;
    return StationRole::Spout;
}

}  // namespace sizzlyn
