/*
 * Builds small tables from fixed round numbers and the ids that the caller gives. Machines and
 * ingredients are made first and then handed to the restaurant, which takes the lists over; a
 * level refers to its restaurant by the chapter number alone.
 */
#include "tests/support/SampleContent.h"

#include <utility>

namespace sizzlyn {

MachineData SampleMachine(int id) {
    MachineData machine;
    machine.id = id;
    machine.machineName = "Oven";
    machine.workTimes = {10, 8, 6};
    // The lists run side by side: 100 buys the 8 seconds, 200 the 6, and the first level costs
    // nothing.
    machine.upgradePrices = {0, 100, 200};
    machine.rewardExps = {0, 10, 20};
    return machine;
}

IngredientData SampleIngredient(int id) {
    IngredientData ingredient;
    ingredient.id = id;
    ingredient.ingredientName = "Bread";
    ingredient.level = ingredient.unlock = 1;
    ingredient.golds = {3, 4, 5};
    ingredient.upgradePrices = {0, 50, 150};
    ingredient.rewardExps = {0, 5, 15};
    return ingredient;
}

RestaurantData SampleRestaurant(int chapter, std::vector<MachineData> machines,
                                std::vector<IngredientData> ingredients) {
    return {.id = chapter,
            .restaurantName = "Test Kitchen",
            .sceneName = "Test",
            .keyRequired = 0,
            .levelProgressLock = {5},
            .ingredients = std::move(ingredients),
            .machines = std::move(machines)};
}

LevelData SampleLevel(int chapter, int id) {
    // The conditions take their number from COLUMNS, but the lists written out have three entries
    // each and would need editing if it changed.
    return {.chapter = chapter,
            .id = id,
            .objective = {10, 20, 30},
            .limit = {60, 60, 60},
            .conditionType = std::vector(LevelData::COLUMNS, ConditionKind::None),
            .waves = {"1_1_1", "1_1_1", "1_1_1"},
            .foodSpawnPercents = {"", "", ""},
            .customerSpeed = {3, 3, 3}};
}

}  // namespace sizzlyn
