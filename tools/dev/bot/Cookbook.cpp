/*
 * Answers which dishes exist and what can become what, from tables filled once in the constructor.
 * Recipes are compared as sets of ingredients, and a dish's id plus an ingredient's id is looked
 * up as the id of the two together.
 */
#include "tools/dev/bot/Cookbook.h"

#include <algorithm>

#include "scenes/kitchens/Method.h"

namespace sizzlyn {

Cookbook::Cookbook(const KitchenPlan& plan, int level) : plan(plan) {
    for (const Recipe& dish : plan.Dishes()) dishes.emplace(DishId(dish), dish);

    std::map<int, Recipe> beginnings;
    for (const Recipe& recipe : plan.recipes) {
        const StationPlan& holder = HolderOf(plan, recipe.front());
        if (plan.UnlockLevel(recipe) > level || holder.Role() == StationRole::ServingCooker) continue;
        Recipe& shared = beginnings.try_emplace(holder.id, recipe).first->second;
        // Keeps the common beginning: {1, 2, 3} and {1, 2, 4} leave {1, 2}, and a further {1, 5}
        // leaves {1}.
        shared.erase(std::ranges::mismatch(shared, recipe).in1, shared.end());
    }
    for (const auto& [holder, shared] : beginnings)
        if (IsDish(DishId(shared))) staples[holder] = DishId(shared);
}

bool Cookbook::LeadsTo(int dish, int goal) const {
    if (!IsDish(dish)) return false;
    const Recipe& whole = RecipeOf(goal);
    return std::ranges::all_of(RecipeOf(dish), [&whole](int id) { return std::ranges::count(whole, id) > 0; });
}

bool Cookbook::CanAdd(int dish, int ingredient) const {
    const int sum = dish + ingredient;
    return IsDish(sum) && LeadsTo(dish, sum) && std::ranges::count(RecipeOf(sum), ingredient) > 0;
}

}  // namespace sizzlyn
